/*
 * Looks up texts by key for a scene's layout, passing each through KeepPhrasesWhole before it is
 * handed over.
 */
#include "platform/terms_bridge.h"

#include "engine/terms.h"
#include "platform/line_breaks.h"

namespace Tavirone::Platform {

QString TermsBridge::t(const QString& key) const {
    return KeepPhrasesWhole(QString::fromStdString(_terms.Text(key.toStdString())));
}
QString TermsBridge::Language() const {
    return QString::fromStdString(_terms.Language());
}

}  // namespace Tavirone::Platform
