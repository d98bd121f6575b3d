#pragma once
// Qt Quick's own animations (a dialog's fade, a pressed button) on the stepped clock of the harness, so that
// what a screenshot shows depends on the frames run, not on how fast the machine ran them.

#include <QAnimationDriver>

namespace Tavirone::Platform {

class SteppedAnimationDriver : public QAnimationDriver {
  public:
    static SteppedAnimationDriver& Instance();
    void AdvanceBy(double seconds);
    qint64 elapsed() const override { return static_cast<qint64>(_ms); }

  private:
    double _ms = 0;
};

}  // namespace Tavirone::Platform
