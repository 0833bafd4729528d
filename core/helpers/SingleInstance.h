#pragma once

namespace helpers {

// The one instance of a single-instance class, made on first use and kept. The class has a
// static `_allowInstantiation`, which its constructor requires (it throws otherwise), and a
// static `_instance` that owns the object.
template <class T>
T& singleInstance() {
    if (!T::_instance) {
        // Lowered again even when the constructor throws, so the guard never stays open.
        struct Lower {
            ~Lower() { T::_allowInstantiation = false; }
        } lower;
        T::_allowInstantiation = true;
        T::_instance.reset(new T());
    }
    return *T::_instance;
}

// Drops the class's instance: the next getInstance makes a new one, as in a fresh process.
template <class T>
void forgetSingleInstance() {
    T::_instance.reset();
    T::_allowInstantiation = false;
}

// Puts every process-wide state of the game back to how a fresh process finds it: the single
// instances and their statics, Main.Instance, the application entry's statics, the registered
// mouse-helper classes and the display list's changed flag. For running many games in one
// process (tests); the game itself runs one game per process.
void resetToProcessStart();

}  // namespace helpers
