#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/display.h"

namespace book {

// An image a page places in create, with the fields the book restores it by.
// The view owns the object; the page only refers to it.
struct PageObject {
    std::weak_ptr<engine::DisplayObject> object;
    std::string name;
    double oldAlpha = 1;
    double oriX = 0, oriY = 0;
    double oriXs = 1, oriYs = 1;

    std::shared_ptr<engine::DisplayObject> get() const { return object.lock(); }
};

// A page's objects by name, as its parts look them up.
using PageObjects = std::map<std::string, PageObject>;

struct PageSettings {
    double kAutoPlay = 0;             // the page's own auto-advance delay, seconds
    engine::SoundId cam_shutter = 0;  // colouring pages: the loaded shutter sound
};

}  // namespace book
