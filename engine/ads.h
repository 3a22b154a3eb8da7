#pragma once
#include <functional>
#include <string>

namespace engine {

// Stand-in for a banner-advert network: no network is reachable here. It
// records what the app asked for and draws a neutral strip while shown.
class BannerAds {
public:
    struct Event {
        std::string name;
        bool isError = false;
    };
    using Listener = std::function<bool(const Event&)>;

    void start(std::string network, std::string unitId, Listener listener);
    void show(double x, double y);
    void hide();

    bool started() const { return started_; }
    bool showing() const { return showing_; }
    double x() const { return x_; }
    double y() const { return y_; }
    const std::string& network() const { return network_; }
    const std::string& unitId() const { return unitId_; }
    static constexpr double kHeight = 90;

private:
    void notify(const std::string& name);
    bool started_ = false, showing_ = false;
    double x_ = 0, y_ = 0;
    std::string network_, unitId_;
    Listener listener_;
};

}  // namespace engine
