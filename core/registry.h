#pragma once
#include <map>
#include <string>
#include <vector>

namespace book {

// Pending handles by key. Storing under a key replaces what it held: the
// replaced handle is out of reach from then on.
template <typename Handle>
class Registry {
public:
    void store(const std::string& key, Handle handle) { entries_[key] = handle; }
    bool contains(const std::string& key) const { return entries_.count(key) != 0; }
    Handle at(const std::string& key) const {
        auto it = entries_.find(key);
        return it == entries_.end() ? Handle{} : it->second;
    }
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const auto& [key, handle] : entries_) out.push_back(key);
        return out;
    }
    const std::map<std::string, Handle>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    std::map<std::string, Handle> entries_;
};

}  // namespace book
