// Paints in a window through XTest the way a child's finger would: presses the
// button, moves the pointer along a serpentine path at a fixed rate, releases.
// It watches the screen while it moves and times each move until the paint
// shows at the point the move reached (move to pixel).
//
//   paint_driver X Y W H RATE SECONDS STEP ROWGAP
//
// X Y W H: the area painted, in root-window pixels. Prints "moving" when the
// first move goes out, "moved" after the last, then one JSON line of results.
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { kMaxPending = 256 };
static const int64_t kGiveUpNs = 1000000000;  // a move not seen within 1 s counts as missed
static const int kTolerance = 40;              // per channel, for blended edges

typedef struct {
    int x, y;
} Point;

typedef struct {
    Point at;  // where the move's own segment shows (just behind the pointer)
    int64_t movedNs;
} Pending;

static int64_t nowNs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (int64_t)t.tv_sec * 1000000000 + t.tv_nsec;
}

static void sleepNs(int64_t ns) {
    if (ns <= 0) return;
    struct timespec t = {ns / 1000000000, ns % 1000000000};
    nanosleep(&t, NULL);
}

static unsigned long pixelAt(Display* display, Window root, int x, int y) {
    XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return pixel;
}

static int near(unsigned long a, unsigned long b) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int da = (int)((a >> shift) & 0xff) - (int)((b >> shift) & 0xff);
        if (abs(da) > kTolerance) return 0;
    }
    return 1;
}

// The serpentine path: rows ROWGAP apart, walked in steps of STEP pixels.
static Point pathPoint(long index, int x0, int y0, int w, int h, int step, int rowGap) {
    const long rows = h / rowGap + 1;
    const long perRow = w / step;  // steps along a row, then one step down
    const long perLap = rows * (perRow + 1);
    index %= perLap;
    const long row = index / (perRow + 1), along = index % (perRow + 1);
    const int forward = row % 2 == 0;
    const int x = forward ? x0 + (int)(along * step) : x0 + (int)((perRow - along) * step);
    const int y = y0 + (int)(row * rowGap) + (along == perRow ? rowGap / 2 : 0);
    return (Point){x, y};
}

static int compareDouble(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return x < y ? -1 : x > y;
}

int main(int argc, char** argv) {
    if (argc != 9) {
        fprintf(stderr, "usage: paint_driver X Y W H RATE SECONDS STEP ROWGAP\n");
        return 2;
    }
    const int x0 = atoi(argv[1]), y0 = atoi(argv[2]), w = atoi(argv[3]), h = atoi(argv[4]);
    const double rate = atof(argv[5]), seconds = atof(argv[6]);
    const int step = atoi(argv[7]), rowGap = atoi(argv[8]);
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "paint_driver: no display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    const int screen = DefaultScreen(display);

    // The press lays a dot: its colour is the paint colour the watcher looks for.
    const Point start = pathPoint(0, x0, y0, w, h, step, rowGap);
    const unsigned long before = pixelAt(display, root, start.x, start.y);
    XTestFakeMotionEvent(display, screen, start.x, start.y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    unsigned long paint = before;
    for (int64_t until = nowNs() + 3000000000LL, nudge = nowNs() + 300000000; nowNs() < until && paint == before;
         sleepNs(1000000)) {
        // Some programs paint the press only once the pointer moves.
        if (nudge && nowNs() > nudge) {
            XTestFakeMotionEvent(display, screen, start.x + 1, start.y, CurrentTime);
            XFlush(display);
            nudge = 0;
        }
        paint = pixelAt(display, root, start.x, start.y);
    }
    if (paint == before) {
        fprintf(stderr, "paint_driver: the press painted nothing at %d,%d\n", start.x, start.y);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XCloseDisplay(display);
        return 1;
    }
    sleepNs(200000000);

    const long moves = lround(rate * seconds);
    double* latencies = malloc(sizeof(double) * (size_t)moves);
    long measured = 0, missed = 0, alreadyPainted = 0;
    Pending pending[kMaxPending];
    int pendingCount = 0;
    const int64_t interval = (int64_t)(1e9 / rate), first = nowNs();
    printf("moving\n");
    fflush(stdout);
    long next = 1;
    for (;;) {
        const int64_t now = nowNs();
        if (next <= moves && now >= first + (next - 1) * interval) {
            const Point from = pathPoint(next - 1, x0, y0, w, h, step, rowGap);
            const Point to = pathPoint(next, x0, y0, w, h, step, rowGap);
            // Two pixels back along the move: covered by this segment, not the last one's cap.
            const double length = hypot(to.x - from.x, to.y - from.y);
            const Point at = {to.x - (int)lround(2 * (to.x - from.x) / length),
                              to.y - (int)lround(2 * (to.y - from.y) / length)};
            const int fresh = !near(pixelAt(display, root, at.x, at.y), paint);
            XTestFakeMotionEvent(display, screen, to.x, to.y, CurrentTime);
            XFlush(display);
            const int64_t moved = nowNs();
            if (!fresh) ++alreadyPainted;
            else if (pendingCount < kMaxPending) pending[pendingCount++] = (Pending){at, moved};
            else ++missed;
            if (next == moves) {
                XTestFakeButtonEvent(display, 1, False, CurrentTime);
                XFlush(display);
                printf("moved\n");
                fflush(stdout);
            }
            ++next;
            continue;
        }
        if (next > moves && pendingCount == 0) break;
        // Watch the smallest box around the moves not yet seen.
        if (pendingCount > 0) {
            int left = pending[0].at.x, right = left, top = pending[0].at.y, bottom = top;
            for (int i = 1; i < pendingCount; ++i) {
                if (pending[i].at.x < left) left = pending[i].at.x;
                if (pending[i].at.x > right) right = pending[i].at.x;
                if (pending[i].at.y < top) top = pending[i].at.y;
                if (pending[i].at.y > bottom) bottom = pending[i].at.y;
            }
            XImage* image = XGetImage(display, root, left, top, (unsigned)(right - left + 1),
                                      (unsigned)(bottom - top + 1), AllPlanes, ZPixmap);
            const int64_t seen = nowNs();
            int kept = 0;
            for (int i = 0; i < pendingCount; ++i) {
                const Pending p = pending[i];
                const int shows = image && near(XGetPixel(image, p.at.x - left, p.at.y - top) & 0xffffff, paint);
                if (shows) latencies[measured++] = (double)(seen - p.movedNs) / 1e6;
                else if (seen - p.movedNs > kGiveUpNs) ++missed;
                else pending[kept++] = p;
            }
            pendingCount = kept;
            if (image) XDestroyImage(image);
        }
        sleepNs(250000);
    }
    qsort(latencies, (size_t)measured, sizeof(double), compareDouble);
    const double median = measured ? latencies[measured / 2] : -1;
    const double p90 = measured ? latencies[(long)(measured * 0.9)] : -1;
    printf("{\"moves\": %ld, \"measured\": %ld, \"missed\": %ld, \"already_painted\": %ld, "
           "\"median_ms\": %.2f, \"p90_ms\": %.2f, \"max_ms\": %.2f, \"paint\": \"#%06lx\"}\n",
           moves, measured, missed, alreadyPainted, median, p90, measured ? latencies[measured - 1] : -1, paint);
    free(latencies);
    XCloseDisplay(display);
    return 0;
}
