#pragma once
// Tweens, routines and callbacks hold a weak token of their owner and die with it.

#include <memory>

namespace Tavirone::Engine {

class Lifetime {
  public:
    Lifetime() : _token(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    std::weak_ptr<void> Token() const { return _token; }
    // Ends every tween, routine and callback tied to this owner so far.
    void Renew() { _token = std::make_shared<char>(0); }

  private:
    std::shared_ptr<void> _token;
};

}  // namespace Tavirone::Engine
