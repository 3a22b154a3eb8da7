#include "capture/inflated_count.h"

#include <algorithm>
#include <climits>

namespace book {

// Window size 0: the one the stream's header names, as libpng inflates it.
InflatedCount::InflatedCount(std::size_t limit) : limit_(limit), failed_(inflateInit2(&stream_, 0) != Z_OK) {}

InflatedCount::~InflatedCount() { inflateEnd(&stream_); }

bool InflatedCount::feed(const std::uint8_t* data, std::size_t size) {
    std::uint8_t out[16384];
    while (!failed_ && !ended_ && size > 0) {
        const auto piece = uInt(std::min<std::size_t>(size, UINT_MAX));
        stream_.next_in = const_cast<Bytef*>(data);  // zlib's input pointer is not const, but it only reads
        stream_.avail_in = piece;
        // Never more out than one byte past the limit, so that going over it costs nothing.
        const std::size_t room = std::min(sizeof out, limit_ - count_ + 1);
        stream_.next_out = out;
        stream_.avail_out = uInt(room);
        const int result = inflate(&stream_, Z_NO_FLUSH);
        const std::size_t used = piece - stream_.avail_in;
        data += used;
        size -= used;
        count_ += room - stream_.avail_out;
        if (count_ > limit_ || (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)) failed_ = true;
        ended_ = result == Z_STREAM_END;
        if (result == Z_BUF_ERROR) break;  // no progress without more input
    }
    return !failed_;
}

}  // namespace book
