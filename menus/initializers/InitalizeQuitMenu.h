#pragma once

namespace initializers {

// Builds the quit menu (8).
class InitalizeQuitMenu {
public:
    static void initalizeQuitMenu();
};

}  // namespace initializers
