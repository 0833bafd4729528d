// The game tests run many games in one process, and the program's own "Play Again" builds a game
// on what the last one left: a second game must start and play exactly as the first did. A piece
// of state that outlives its game shows up as a screen, text or sound that differs.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/Event.h"
#include "platform/text/TextField.h"
#include "tests/game/GameHarness.h"

namespace {

// Everything a player could tell apart on the stage, one line an object, depth first.
void describe(const platform::DisplayObject& object, int depth, std::ostringstream& out) {
    out << std::string(depth * 2, ' ') << '"' << object.name() << "\" at " << object.x() << "," << object.y()
        << " scale " << object.scaleX() << "," << object.scaleY() << " size " << object.width() << "x"
        << object.height() << " alpha " << object.alpha() << (object.visible() ? "" : " hidden");
    if (const auto* text = dynamic_cast<const platform::TextField*>(&object)) out << " text \"" << text->text() << '"';
    if (const auto* picture = dynamic_cast<const platform::Bitmap*>(&object))
        out << (picture->bitmapData() ? " picture" : " no picture");
    out << '\n';
    if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) describe(*child, depth + 1, out);
    }
}

// The stage, the sounds started so far and the cursor, after one step of the script.
std::string stateOf(testing_game::GameHarness& game, const std::string& step) {
    std::ostringstream out;
    out << "after " << step << ":\n";
    describe(game.rt.runtime.root(), 0, out);
    for (const auto& voice : game.rt.mixer.voices()) {
        out << "voice from " << voice.startMs << " ms, volume " << voice.volume << ", pan " << voice.pan
            << (voice.stopped ? ", stopped" : "") << "\n";
    }
    out << "cursor " << static_cast<int>(game.rt.video.cursor()) << "\n";
    return out.str();
}

// One game: music off, effects off and on again, two cats left out, hard, then searches, a door, a hint bought, the
// pause menu and back. Clicks on names not on screen are part of the script too: the same game
// misses them the same way.
std::vector<std::string> playOneGame() {
    testing_game::GameHarness game;
    std::vector<std::string> states = {stateOf(game, "start")};
    const std::vector<std::string> clicks = {
        "Options",
        "Music On/Off",
        "Effects On/Off",
        "Done",
        "Start",
        "Cat Two Check",
        "Cat Four Check",
        "Hard Difficulty Check",
        "Play",
        "Plant",
        "OK",
        "HallwayKitchenDoor",
        "Table",
        "OK",
        "Stove",
        "OK",
        "Hint/Pause",
        "Hint 1",
        "Hint 3",
        "Back To Game",
        "Fridge",
        "OK",
        "KitchenHallwayDoor",
        "HallwayDenDoor",
        "Desk",
        "OK",
        "Bookcase",
        "OK",
    };
    for (const std::string& name : clicks) {
        const bool clicked = game.click(name);
        game.rt.advance(500);
        states.push_back(stateOf(game, (clicked ? "a click on " : "no ") + name));
    }
    game.key(platform::Keyboard::ESCAPE);
    game.rt.advance(500);
    states.push_back(stateOf(game, "Escape"));
    return states;
}

TEST(ProcessState, ASecondGameInTheSameProcessPlaysExactlyAsTheFirst) {
    const std::vector<std::string> first = playOneGame();
    const std::vector<std::string> second = playOneGame();
    ASSERT_EQ(first.size(), second.size());
    // The script reaches the rooms and menus it means to: a test of the same main menu twice
    // would prove nothing.
    const std::string& last = first.back();
    EXPECT_NE(first[0].find("\"Main Menu\""), std::string::npos) << first[0];
    for (const char* reached : {"a click on Play", "a click on HallwayKitchenDoor", "a click on Hint 1",
                                "a click on HallwayDenDoor", "a click on Bookcase"}) {
        bool seen = false;
        for (const std::string& state : first) seen = seen || state.find(reached) != std::string::npos;
        EXPECT_TRUE(seen) << "the script never got to " << reached << "; it ended with\n" << last;
    }
    for (std::size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i], second[i]) << "the games part at step " << i;
    }
}

}  // namespace
