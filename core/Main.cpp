/*
 * Builds the root display object: main sets up the stage and adds a new Main, which, on reaching
 * the stage, listens for resizes and runs init once. The first Main, stored as Instance, sets up
 * the game; any other Main rescales the art, as each later resize does.
 */
#include "core/Main.h"

#include "core/managers/ArtManager.h"
#include "core/managers/GameManager.h"
#include "platform/app/Runtime.h"
#include "platform/display/Stage.h"

Main::Main() { addEventListener(platform::Event::ADDED_TO_STAGE, this, &Main::added); }

void Main::main() {
    auto& runtime = platform::Runtime::current();
    runtime.stage().setAlign(platform::StageAlign::TopLeft);
    // The stage is not stretched: the game scales its pictures itself.
    runtime.stage().setScaleMode(platform::StageScaleMode::NoScale);
    runtime.root().addChild(std::make_shared<Main>());
}

void Main::added(platform::Event&) {
    // Removed first, so a later arrival on the stage does not add a second resize listener.
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &Main::added);
    stage()->addEventListener(platform::Event::RESIZE, this, &Main::resize);
    init();
}

void Main::init() {
    if (inited) return;
    inited = true;
    if (!Instance) {
        Instance = std::static_pointer_cast<Main>(shared_from_this());
        managers::GameManager::getInstance().setUpGame();
    } else {
        rescale();
    }
}

void Main::resize(platform::Event&) {
    if (!inited) {
        init();
    } else {
        rescale();
    }
}

void Main::rescale() {
    auto& art = managers::ArtManager::getInstance();
    art.updateDisplayScale();
    art.peformScaleRelatedUpdates();
}
