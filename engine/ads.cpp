/*
 * Records what the app asked of the banner and tells the listener about starting and showing;
 * hiding sends no event. State is stored before notify runs, so a listener that reads it back sees
 * the new values.
 */
#include "ads.h"

#include "display.h"

namespace engine {

void BannerAds::start(std::string network, std::string unitId, Listener listener) {
    network_ = std::move(network);
    unitId_ = std::move(unitId);
    listener_ = std::move(listener);
    started_ = true;
    notify("init");
}

void BannerAds::show(double x, double y) {
    x_ = x;
    y_ = y;
    showing_ = true;
    DisplayObject::touchRevision();  // the strip is drawn over the page
    notify("displayed");
}

void BannerAds::hide() {
    if (showing_) DisplayObject::touchRevision();
    showing_ = false;
}

void BannerAds::notify(const std::string& name) {
    if (listener_) listener_(Event{name, false});
}

}  // namespace engine
