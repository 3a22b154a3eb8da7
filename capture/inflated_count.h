#pragma once
#include <cstddef>
#include <cstdint>

#include <zlib.h>

namespace book {

// How much a zlib stream inflates to, fed in pieces, none of it kept; it
// stops as soon as more than a limit has come out.
class InflatedCount {
public:
    explicit InflatedCount(std::size_t limit);
    ~InflatedCount();
    InflatedCount(const InflatedCount&) = delete;
    InflatedCount& operator=(const InflatedCount&) = delete;

    // Inflates the next piece of the stream; bytes after its end are left
    // alone. False once the stream is damaged or has gone over the limit.
    bool feed(const std::uint8_t* data, std::size_t size);
    bool ended() const { return ended_; }
    // What came out so far: at most the limit, or one byte more when over it.
    std::size_t count() const { return count_; }

private:
    z_stream stream_{};
    std::size_t limit_;
    std::size_t count_ = 0;
    bool ended_ = false;
    bool failed_;
};

}  // namespace book
