#pragma once
// Gives a scene's layout the texts of the app's language: `terms.t("00027")`.

#include <QObject>
#include <QString>

namespace Tavirone::Engine {
class Terms;
}

namespace Tavirone::Platform {

class TermsBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString language READ Language CONSTANT)
  public:
    TermsBridge(const Engine::Terms& terms, QObject* parent) : QObject(parent), _terms(terms) {}
    Q_INVOKABLE QString t(const QString& key) const;
    QString Language() const;

  private:
    const Engine::Terms& _terms;
};

}  // namespace Tavirone::Platform
