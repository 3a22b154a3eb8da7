// Preloaded into each program the window benchmark runs (the book and the
// comparison program alike): wraps SDL's present calls and keeps the number of
// frames presented and the monotonic times of the first and the last one in a
// small file that the benchmark reads while the program runs.
//
// SDL calls its own functions internally without going through these symbols,
// so a frame is counted once, at the program's own present call.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

struct FrameRecord {
    volatile uint64_t count;
    volatile int64_t firstNs, lastNs;  // CLOCK_MONOTONIC, after the present returned
};

static struct FrameRecord* frameRecord(void) {
    static struct FrameRecord* record;
    static int tried;
    if (!tried) {
        tried = 1;
        const char* path = getenv("WINDOW_BENCH_FRAMES");
        int fd = path ? open(path, O_RDWR | O_CREAT, 0644) : -1;
        if (fd >= 0 && ftruncate(fd, sizeof(struct FrameRecord)) == 0) {
            void* mapped = mmap(NULL, sizeof(struct FrameRecord), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            if (mapped != MAP_FAILED) record = mapped;
        }
        if (fd >= 0) close(fd);
    }
    return record;
}

static void countFrame(void) {
    struct FrameRecord* record = frameRecord();
    if (!record) return;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const int64_t ns = (int64_t)now.tv_sec * 1000000000 + now.tv_nsec;
    if (record->count == 0) record->firstNs = ns;
    record->lastNs = ns;
    record->count = record->count + 1;
}

typedef void (*VoidCall)(void*);
typedef int (*IntCall)(void*);
typedef int (*RectsCall)(void*, const void*, int);

static void* real(const char* name) { return dlsym(RTLD_NEXT, name); }

void SDL_RenderPresent(void* renderer) {
    static VoidCall call;
    if (!call) call = (VoidCall)real("SDL_RenderPresent");
    call(renderer);
    countFrame();
}

void SDL_GL_SwapWindow(void* window) {
    static VoidCall call;
    if (!call) call = (VoidCall)real("SDL_GL_SwapWindow");
    call(window);
    countFrame();
}

int SDL_UpdateWindowSurface(void* window) {
    static IntCall call;
    if (!call) call = (IntCall)real("SDL_UpdateWindowSurface");
    const int result = call(window);
    countFrame();
    return result;
}

int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
    static RectsCall call;
    if (!call) call = (RectsCall)real("SDL_UpdateWindowSurfaceRects");
    const int result = call(window, rects, count);
    countFrame();
    return result;
}
