#include <gtest/gtest.h>

#include "engine/ads.h"
#include "engine/alerts.h"
#include "engine/display.h"

// The window redraws only when the revision moves: overlays must move it too.
TEST(Redraw, AlertsAndBannerMarkTheScreenChanged) {
    using engine::DisplayObject;
    engine::Alerts alerts;
    engine::BannerAds banner;
    auto changes = [last = DisplayObject::revision()]() mutable {
        const bool moved = DisplayObject::revision() != last;
        last = DisplayObject::revision();
        return moved;
    };
    const auto id = alerts.show("EXIT", "ARE YOU SURE?", {"NO", "YES"});
    EXPECT_TRUE(changes());
    alerts.cancel(id);
    EXPECT_TRUE(changes());
    alerts.show("A", "B", {"OK"});
    changes();
    alerts.answerTopmost(1);
    EXPECT_TRUE(changes());
    banner.show(0, 0);
    EXPECT_TRUE(changes());
    banner.hide();
    EXPECT_TRUE(changes());
}
