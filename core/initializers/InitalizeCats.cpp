/*
 * Creates one Enemy per cat in the game, named by index from the cat name list, and passes the
 * list to the game manager. Past the end of the names a cat gets an empty name. The count is read
 * from _numberOfCatsInGame as it stands, so a count of zero produces an empty list.
 */
#include "core/initializers/InitalizeCats.h"

#include <memory>

#include "core/globals/MiscGlobals.h"
#include "core/managers/GameManager.h"

namespace initializers {

void InitalizeCats::initalizeCats() {
    using managers::GameManager;
    const auto& names = globals::MiscGlobals::catNames;
    GameManager::CatList cats;
    for (int i = 0; i < GameManager::_numberOfCatsInGame; ++i) {
        cats.push_back(std::make_shared<objects::Enemy>(i < static_cast<int>(names.size()) ? names[i] : ""));
    }
    GameManager::getInstance().setUpCats(std::move(cats));
}

}  // namespace initializers
