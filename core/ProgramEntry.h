#pragma once

#include <functional>
#include <string>

// The program's catch-all: runs the game and, when an exception reaches it, reports the
// exception's text (a box captioned "Error") and answers -1; 0 after a normal end.
int runProgram(const std::function<void()>& game,
               const std::function<void(const std::string& caption, const std::string& text)>& report);

// Fills what the game needs before it starts: handler classes registered by name.
void registerClasses();
