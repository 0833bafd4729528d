#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/globals/ArtGlobals.h"
#include "platform/display/Bitmap.h"
#include "platform/geom/Rectangle.h"

namespace managers {

// Every picture of the game: the art resolution with its display scale and draw offset, the
// catalogue of loaded pictures found by name, and what stands at the bottom of the screen
// (a room, a menu, an overlay over a dimmed picture, the one highlighted button).
class ArtManager {
public:
    using Picture = std::shared_ptr<platform::Bitmap>;
    using PictureList = std::vector<Picture>;

    static ArtManager& getInstance();
    // Throws unless called from getInstance().
    ArtManager();
    virtual ~ArtManager() = default;
    ArtManager(const ArtManager&) = delete;
    ArtManager& operator=(const ArtManager&) = delete;

    // --- catalogue ---
    // Loads and names every picture of the current art resolution, then scales and places them.
    virtual void setUpArt();
    // Loads "Quit Green", places it once and appends it to the button pictures.
    virtual void setUpMiscMainMenuImages();
    // Puts "Quit Green" on top of the screen, where it was placed at start-up.
    virtual void addMiscMainMenuImagesToScreen();
    // The first button picture of that name, or nullptr.
    virtual Picture getButton(const std::string& name);
    // The position of the first button picture of that name; 0 when none bears it.
    virtual int getButtonIndex(const std::string& name);
    // The first cat picture of that name, or nullptr.
    virtual Picture getEnemyPicture(const std::string& name);

    // --- composition ---
    // Every cat picture of that name goes to the design point (x, y) and on top of the screen.
    virtual void addEnemyToScreen(const std::string& name, double x, double y);
    // The room's picture alone on a cleared screen (with clear false: only made current).
    virtual void changeCurrentRoom(int room, bool clear = true);
    // The menu's picture alone on a cleared screen (with clear false: only made current).
    virtual void changeCurrentMenu(int menu, bool clear = true);
    // Chooses the picture to dim behind an overlay (current menu in menu state, else the room).
    virtual void setBackground(double alpha = globals::ArtGlobals::overlayBackgroundAlpha);
    virtual void resetBackgroundAlpha();
    virtual void removeBackground();
    // Clears the screen, shows the dimmed background, then the menu's picture over it.
    virtual void showOverlayMenu(int menu);
    // The first button picture of that name becomes the highlight, placed at the design point
    // (x, y) and, with add, put on top.
    virtual void changeCurrentSelectedButton(const std::string& name, double x, double y, bool add = true);
    // The cat pictures go back to their start-menu places (not added to or removed from the screen).
    virtual void resetEnemyPicturePositions();

    // --- display scale ---
    // Index, scale and offset from the stage size.
    virtual void updateDisplayScale();
    virtual void peformScaleRelatedUpdates();
    // Stores the art resolution index for the stage height and returns the fitting scale.
    virtual double calculateDisplayScale();
    virtual void setPictureScale();
    virtual void setRoomAndMenuOffset();

    // The art resolution a stage of that height uses.
    static int sizeDefForHeight(int height);
    // The pictures' memory budget of an art resolution: in screens of its design size.
    static std::size_t pictureBudget(int sizeDef);

    // A screen the game shows: a menu or a room.
    struct Screen {
        bool room = false;
        int index = 0;
        bool operator==(const Screen&) const = default;
    };
    // The ids of the pictures a screen shows (its picture, then its buttons and cats), in a set.
    static std::vector<std::string> screenPictureIds(Screen screen, int sizeDef);
    // The screens one click in front can lead to: the menus its buttons open, the rooms behind
    // its doors and stairs.
    static std::vector<Screen> screensOneClickAway(Screen screen);
    // The pictures of the screens one click away from this one, then of those two clicks away,
    // in the order they are made ready.
    static std::vector<std::string> nextPictureIds(Screen screen, int sizeDef);
    // Tells the platform which pictures the screens one click away show, so they are ready first.
    static void announceNextScreens(Screen screen);
    // The id of a menu's picture for a stage of that height (empty for no such menu).
    static std::string menuPictureId(int menu, int stageHeight);

    static double getDisplayScale();
    static int getDisplaySizeDef();
    // The entry of a list that holds one per art resolution, for the current one.
    template <class T>
    static const T& ofDisplayResolution(const std::vector<T>& list) {
        return globals::ArtGlobals::ofArtResolution(list, _displaySizeDef);
    }
    static platform::Point getDrawOffset();
    // The highlight's name; empty when none is recorded.
    static std::string getCurrentSelectedButtonName();
    // Takes the highlight off the screen if a child of its name is there.
    static void removeCurrentSelectedButton();

    // Design point -> screen point by the current scale and offset. Every placement of the game
    // goes through here.
    static platform::Point toScreen(double x, double y);
    // Puts the object at the screen point of the design point (x, y).
    static void placeAt(platform::DisplayObject& object, double x, double y);
    // Gives the object the display scale, so a design size shows at its screen size.
    static void scaleToDisplay(platform::DisplayObject& object);

    static inline bool _allowInstantiation = false;
    static inline std::unique_ptr<ArtManager> _instance;

    static inline int _displaySizeDef = 0;
    static inline double _displayScale = 0.0;
    // (0, 0) until the first updateDisplayScale; replaced, never changed in place.
    static inline platform::Point _drawOffset{};

    static inline PictureList _enemyImageList;
    static inline PictureList _roomImageList;
    static inline PictureList _menuImageList;
    static inline PictureList _menuButtonImageList;
    static inline int _quitImageIndex = 0;

    static inline Picture _currentSelectedButton;

    Picture _currentRoom;
    Picture _currentMenu;
    Picture _background;

private:
    // Working values of the loading walk and the placements; they carry nothing between calls.
    int _j = 0;
    int _listCount = 0;
    std::vector<platform::Rectangle> _tempPositionList;
    int _currentButtonSelectedIndex = 0;
};

}  // namespace managers
