#pragma once

#include <memory>

#include "platform/display/Sprite.h"

// The root container of everything the game shows. On its first arrival on the stage it sets
// the whole game up; on every later "resize" it has the pictures rescaled.
class Main : public platform::Sprite {
public:
    // The root container of the game: the first Main that was set up.
    static inline std::shared_ptr<Main> Instance;

    bool inited = false;

    Main();
    // Sets the stage to top-left with no scaling and adds a new Main to the root container.
    static void main();

    virtual void resize(platform::Event& event);
    virtual void init();
    virtual void added(platform::Event& event);

private:
    static void rescale();
};
