// SPDX-License-Identifier: GPL-3.0-or-later
// Solve recorder benchmark, meant for one core (taskset -c N), where the deal's shortest
// search competes with the game for the same core:
//  1. A slide's cost with the recorder on and off: GameModel::click alone, against the
//     click and SolveRecorder::moved after it while the deal's shortest length is searched
//     at idle priority; interleaved rounds of a thousand slides, medians per slide.
//  2. The shortest length of random solvable 4 x 4 deals as the game searches it
//     (ShortestSearch on its idle-priority thread, the solver shared as with Hint): the
//     time from the deal to the answer, and the share of deals whose length is known by
//     a win at a fast human's pace (the shortest length at 10 moves a second), by 5 s
//     and by 20 s. The first deal, which reads the tables, is reported on its own.
//   bench_solverecorder TABLES [deals] [rounds] [seed]
#include "benchstats.h"
#include "game/gamemodel.h"
#include "game/hint/shortestsearch.h"
#include "game/solvability.h"
#include "game/solver/anysize.h"
#include "window/solverecorder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int SlidesPerRound = 1000;

board::Board randomDeal(std::mt19937 &engine)
{
    for (;;) {
        board::Board b = board::homeOrder();
        std::shuffle(b.begin(), b.end(), engine);
        if (game::isSolvable(b) && !board::isSolved(b))
            return b;
    }
}

// A game on deal, its gap's first neighbour and the gap's cell: clicks on the two in turn
// slide one tile there and back.
struct SlideGame {
    game::GameModel model;
    int there = 0;
    int back = 0;

    explicit SlideGame(const board::Board &deal)
    {
        auto next = std::make_shared<std::size_t>(0);
        model.start([deal, next] { return deal[(*next)++ % deal.size()]; });
        back = model.positionOf(grid::Standard.gapTile());
        for (const grid::Direction d : grid::Directions) {
            if (const auto p = grid::Standard.neighbour(back, d)) {
                there = *p;
                break;
            }
        }
    }
};

// Nanoseconds a slide, over one round; the recorder logs each slide when given.
double slideRound(SlideGame &game, SolveRecorder *recorder)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < SlidesPerRound; ++i) {
        const game::ClickOutcome outcome = game.model.click(i % 2 ? game.back : game.there);
        if (recorder)
            recorder->moved(outcome);
    }
    return double(clock.nsecsElapsed()) / SlidesPerRound;
}

// Milliseconds from the deal to its shortest length, and the length.
std::pair<double, int> timedSearch(ShortestSearch &search, const board::Board &deal,
                                   const std::shared_ptr<solver::AnySizeSolver> &solver)
{
    QEventLoop loop;
    int length = -1;
    const auto answered = QObject::connect(&search, &ShortestSearch::found, &loop,
                                           [&](const board::Board &, int found) {
                                               length = found;
                                               loop.quit();
                                           });
    QElapsedTimer clock;
    clock.start();
    search.start(deal, solver);
    loop.exec();
    QObject::disconnect(answered);
    return {double(clock.nsecsElapsed()) / 1e6, length};
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s TABLES [deals] [rounds] [seed]\n", argv[0]);
        return 2;
    }
    const auto solver = std::make_shared<solver::AnySizeSolver>(QString::fromLocal8Bit(argv[1]));
    const int deals = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000;
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 200;
    std::mt19937 engine(argc > 4 ? unsigned(std::atoi(argv[4])) : 29u);

    // 2 first, so that the tables are read before the slides are timed
    ShortestSearch search;
    const auto [firstMs, firstLength] = timedSearch(search, randomDeal(engine), solver);
    if (firstLength < 0)
        qFatal("no shortest length: are the tables there?");
    std::vector<double> searchMs;
    int lateForHuman = 0, lateFor5s = 0, lateFor20s = 0;
    for (int i = 0; i < deals; ++i) {
        const auto [ms, length] = timedSearch(search, randomDeal(engine), solver);
        searchMs.push_back(ms);
        lateForHuman += ms > length * 100.0;
        lateFor5s += ms > 5000;
        lateFor20s += ms > 20000;
    }

    SlideGame off(randomDeal(engine));
    SlideGame on(randomDeal(engine));
    SolveRecorder recorder(on.model);
    std::vector<double> offNs, onNs;
    for (int round = 0; round < rounds; ++round) {
        // each round a new log, and the deal's search running behind the slides
        recorder.dealt(solver);
        offNs.push_back(slideRound(off, nullptr));
        onNs.push_back(slideRound(on, &recorder));
    }

    std::printf("shortest length of %d random 4 x 4 deals, searched at idle priority:\n", deals);
    std::printf("  first deal (tables read): %.1f ms\n", firstMs);
    std::printf("  median %.2f ms, 90%% %.2f ms, 99%% %.2f ms, 99.9%% %.2f ms, longest %.2f ms\n",
                benchstats::median(searchMs), percentile(searchMs, 0.9), percentile(searchMs, 0.99),
                percentile(searchMs, 0.999), *std::max_element(searchMs.begin(), searchMs.end()));
    const auto share = [deals](int late) { return 100.0 * (deals - late) / deals; };
    std::printf("  known by a win at 10 moves a second: %.2f%% (%d not)\n", share(lateForHuman),
                lateForHuman);
    std::printf("  known by 5 s: %.2f%% (%d not); by 20 s: %.2f%% (%d not)\n", share(lateFor5s),
                lateFor5s, share(lateFor20s), lateFor20s);
    const double offMedian = benchstats::median(offNs);
    const double onMedian = benchstats::median(onNs);
    std::printf("a slide, %d interleaved rounds of %d: recorder off %.1f ns, on %.1f ns "
                "(median), ratio %.2f, %+.1f ns a slide\n",
                rounds, SlidesPerRound, offMedian, onMedian, onMedian / offMedian,
                onMedian - offMedian);
    return 0;
}
