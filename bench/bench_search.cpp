// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// FindRoute on the largest searches the window allows, side by side with a breadth-first flood
// fill over the same cells (every cell touched once: the floor for any search), and the heap
// allocations one FindRoute makes once warmed up.
#include "bench/Median.h"
#include "search/OutcomeWords.h"
#include "state/MainWindowState.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

// --- Allocation counting, for this executable only ---------------------------------------------
// Qt's containers and strings take their memory from malloc, not from operator new, so both are
// counted: operator new by replacing it, the C allocator by wrapping glibc's entry points. Under
// AddressSanitizer the C allocator belongs to the sanitizer and only operator new is counted.

namespace {
bool counting = false;
long newCalls = 0;
long mallocCalls = 0; // includes the mallocs under operator new
} // namespace

void* operator new(std::size_t size) {
    if (counting) {
        ++newCalls;
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#define QUENDRILL_COUNT_MALLOC 1
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);

void* malloc(std::size_t size) noexcept {
    if (counting) {
        ++mallocCalls;
    }
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    if (counting) {
        ++mallocCalls;
    }
    return __libc_calloc(count, size);
}
void* realloc(void* memory, std::size_t size) noexcept {
    if (counting) {
        ++mallocCalls;
    }
    return __libc_realloc(memory, size);
}
}
#else
#define QUENDRILL_COUNT_MALLOC 0
#endif

namespace {

struct Allocations {
    long newCalls = 0;
    long mallocCalls = 0;
};

template <typename Work> Allocations CountAllocations(Work&& work) {
    newCalls = 0;
    mallocCalls = 0;
    counting = true;
    work();
    counting = false;
    return {newCalls, mallocCalls};
}

// The window: columns 0..20, rows 0..13.
constexpr int Columns = 21;
constexpr int Rows = 14;

class BenchState : public MainWindowState {
public:
    BenchState() { StartWithoutWindow(QImage(), QImage()); }

protected:
    void ShowMessage(const QString&) override {}
};

// Every free cell of the window is reachable; the destination, in the far corner, is walled off.
void MakeOpenWindow(BenchState& state) {
    state.Maze[19][13] = 1;
    state.Maze[20][12] = 1;
    state.StartColumn = 0;
    state.StartRow = 0;
    state.TargetColumn = 20;
    state.TargetRow = 13;
    state.UseApriori = false;
}

// Even columns are corridors the window's height; odd columns are walls with a gap at the
// bottom and the top in turn. The destination is the corridor's far end.
void MakeSerpentine(BenchState& state, bool apriori) {
    for (int c = 1; c < Columns; c += 2) {
        const int gap = (c / 2) % 2 == 0 ? Rows - 1 : 0;
        for (int r = 0; r < Rows; ++r) {
            state.Maze[c][r] = r == gap ? 0 : 1;
        }
    }
    state.StartColumn = 0;
    state.StartRow = 0;
    state.TargetColumn = Columns - 1;
    state.TargetRow = Rows - 1;
    state.UseApriori = apriori;
}

// Breadth-first flood from the start through the free cells of the window, on a copy of the
// maze as FindRoute makes one, with everything allocated beforehand.
class FloodFill {
public:
    explicit FloodFill(const Grid& maze) : work_(maze), queue_(std::size_t(Columns) * Rows) {}

    int Run(const Grid& maze, int startColumn, int startRow) {
        work_.CopyFrom(maze);
        std::size_t head = 0;
        std::size_t tail = 0;
        work_[startColumn][startRow] = -1;
        queue_[tail++] = {startColumn, startRow};
        static constexpr int dx[4] = {-1, 0, 1, 0};
        static constexpr int dy[4] = {0, -1, 0, 1};
        while (head < tail) {
            const Cell cell = queue_[head++];
            for (int d = 0; d < 4; ++d) {
                const int c = cell.column + dx[d];
                const int r = cell.row + dy[d];
                if (c >= 0 && c < Columns && r >= 0 && r < Rows && work_.Contains(c, r) &&
                    work_[c][r] == 0) {
                    work_[c][r] = -1;
                    queue_[tail++] = {c, r};
                }
            }
        }
        return int(tail);
    }

private:
    struct Cell {
        int column;
        int row;
    };
    Grid work_;
    std::vector<Cell> queue_;
};

constexpr int Samples = 101;

// Median time of one call in nanoseconds, timed in batches of `batch` calls.
template <typename Work> double MedianNanoseconds(int batch, Work&& work) {
    return 1000.0 *
           MedianMicroseconds(Samples,
                              [&] {
                                  for (int i = 0; i < batch; ++i) {
                                      work();
                                  }
                              }) /
           batch;
}

struct Outcome {
    bool ok = false;
    double search = 0; // median ns of one FindRoute
};

Outcome Report(const char* name, BenchState& state, double goal) {
    state.FindRoute(); // warm-up: the copy of the maze takes its storage here
    const int routeLength = state.RouteLength;
    const bool found = state.RouteFound;
    FloodFill flood(state.Maze);
    const int cells = flood.Run(state.Maze, state.StartColumn, state.StartRow);

    const double search = MedianNanoseconds(200, [&] { state.FindRoute(); });
    const double floor =
        MedianNanoseconds(200, [&] { flood.Run(state.Maze, state.StartColumn, state.StartRow); });
    // The message FindRoute builds (in the window's language), alone, to tell its share of time
    // and allocations.
    QString message;
    const SearchOutcome outcome = state.LastOutcome;
    auto buildMessage = [&] { message = TranslatedOutcomeMessage(outcome, routeLength); };
    const double messageTime = MedianNanoseconds(200, buildMessage);
    const Allocations inSearch = CountAllocations([&] { state.FindRoute(); });
    const Allocations inMessage = CountAllocations(buildMessage);

    const double ratio = search / floor;
    const double ratioWithoutMessage = (search - messageTime) / floor;
    std::printf("%s\n", name);
    std::printf("  route %s, length %d; flood reaches %d cells\n", found ? "found" : "not found",
                routeLength, cells);
    std::printf("  FindRoute %9.0f ns   flood fill %7.0f ns   ratio %6.2f (goal <= %.0f: %s)\n",
                search, floor, ratio, goal, ratio <= goal ? "met" : "MISSED");
    std::printf("  message alone %5.0f ns; FindRoute without it %9.0f ns, ratio %6.2f\n",
                messageTime, search - messageTime, ratioWithoutMessage);
    std::printf("  allocations in one FindRoute: operator new %ld, C allocator %s%ld; "
                "building the message alone: operator new %ld, C allocator %s%ld\n",
                inSearch.newCalls, QUENDRILL_COUNT_MALLOC ? "" : "(not counted) ",
                inSearch.mallocCalls, inMessage.newCalls,
                QUENDRILL_COUNT_MALLOC ? "" : "(not counted) ", inMessage.mallocCalls);
    const bool noOwnAllocations =
        inSearch.newCalls == inMessage.newCalls && inSearch.mallocCalls == inMessage.mallocCalls;
    std::printf("  allocations apart from the message: %s\n", noOwnAllocations ? "none" : "SOME");
    return {ratio <= goal && noOwnAllocations, search};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    constexpr double Goal = 3.0;
    std::printf("median of %d samples, each a batch of 200 calls\n", Samples);

    bool ok = true;
    {
        BenchState state;
        MakeOpenWindow(state);
        ok &= Report("(a) open window, table order, destination walled off", state, Goal).ok;
    }
    // The same corridor with and without the loop elimination, to tell its share.
    constexpr double EliminationGoal = 1.5;
    for (const bool apriori : {false, true}) {
        const char* order = apriori ? "nearest first" : "table order";
        BenchState cut;
        MakeSerpentine(cut, apriori);
        const Outcome withCuts = Report(
            qPrintable(QStringLiteral("(b) serpentine, %1, loops cut").arg(order)), cut, Goal);
        BenchState plain;
        MakeSerpentine(plain, apriori);
        plain.UseLoopElimination = false;
        const Outcome without =
            Report(qPrintable(QStringLiteral("(b') serpentine, %1, loops not cut").arg(order)),
                   plain, Goal);
        const double share = withCuts.search / without.search;
        std::printf("  with loop elimination against without: %.2f (goal <= %.1f: %s)\n", share,
                    EliminationGoal, share <= EliminationGoal ? "met" : "MISSED");
        ok &= withCuts.ok && share <= EliminationGoal;
    }
    return ok ? 0 : 1;
}
