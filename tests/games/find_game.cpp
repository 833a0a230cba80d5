// SPDX-License-Identifier: GPL-3.0-or-later
// find_game: searches the human's moves for a whole game against the computer
// that ends the way asked (won, lost or drawn), and prints it as a tarvex-sim
// script. The computer is deterministic, so a beam search over positions does:
// every legal knight move of every red piece (and a click on no cell, which
// only lets the computer move) is tried, and the best positions by a simple
// measure of the race are kept. With --explore the measure is first how many
// rows of the computer's tables the game has reached, and the search goes on
// to its last move to keep the game with the result that reached the most.
//
// A targeted search starts from the first N computer turns of a script
// (--from FILE:N), looks for a line of play on which one row of the
// computer's tables applies (--target, a row as table_rows names it: rule:7,
// step:19, drop:6, corner:13, advance:5, pull:4:(11,7)->(9,8)), guided by the
// cells of that row, and then finishes the game with the ordinary search
// (outcome "any" takes the first result met).
//
//   find_game won|lost|drawn|any [--obstacle] [--explore] [--beam N] [--moves N] [--seed N]
//             [--from FILE:N] [--target ROW] [--target-moves N]

#include "CellState.h"
#include "Game.h"
#include "GameCopy.h"
#include "GameStateFields.h"
#include "QuietHost.h"
#include "RecordingHost.h"
#include "TurnRows.h"
#include "layout/ControlCommands.h"
#include "layout/WindowEvents.h"
#include "tables/AdvanceCandidates.h"
#include "tables/CornerMoves.h"
#include "tables/EndgameRules.h"
#include "tables/KnightSteps.h"
#include "tables/ManoeuvreSteps.h"
#include "tables/PullInLines.h"
#include "tables/RuleSets.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

using namespace tarvex;

using check::QuietHost;
using check::RecordingHost;

// What changes during play; the painted board does not, so it is not copied.
// Putting a position back carries over what persists between calls.
struct Position {
    GameState State;
    Grid States;
    Grid Pieces;
    Images Pictures;
    bool TimerOn = false;

    void Save(const Game& game) {
        State = game;
        States = game.CellState;
        Pieces = game.CellPiece;
        Pictures = game.Image;
        TimerOn = game.Timer1.Enabled;
    }
    void Restore(Game& game) const {
        check::CopyPersistent(State, game);
        game.CellState = States;
        game.CellPiece = Pieces;
        game.Image = Pictures;
        game.Timer1.Enabled = TimerOn;
    }
};

// One move of the human: red piece `Piece` to `To`, or (Piece 0) a click on
// no cell at all.
struct HumanMove {
    std::int32_t Piece = 0;
    Cell To{};
};

constexpr std::int32_t PassX = 5; // a board pixel in no cell's window
constexpr std::int32_t PassY = 5;

// The cell a piece image stands on; (0, 0) for one beside the board.
Cell CellOf(const ImageData& image) {
    return CellOfImage(image).value_or(Cell{0, 0});
}

Cell RedCell(const Game& game, std::int32_t piece) {
    return CellOf(game.Image[static_cast<std::size_t>(RedImageOf(piece))]);
}

bool InGoal(Cell c) {
    return GreenStartBlock.Contains(c);
}
bool InHome(Cell c) {
    return RedStartBlock.Contains(c);
}

// Rows of the four tables as one set: corner moves, pull-in tests, pending
// steps, endgame rules, each table's rows after those of the tables before it.
constexpr std::array CountedSets{RuleSet::Corner, RuleSet::Pull, RuleSet::Step, RuleSet::Rule};

// Where the rows of `set` begin in a RowSet; after the last set, their number.
constexpr std::size_t FirstBit(RuleSet set) {
    std::size_t bit = 0;
    for (const RuleSet counted : CountedSets) {
        if (counted == set)
            return bit;
        bit += tables::RuleSetOf(counted).Rows;
    }
    return bit;
}

using RowSet = std::bitset<FirstBit(RuleSet::None)>;

void AddRow(RowSet& rows, const TurnRecord& turn) {
    if (std::find(CountedSets.begin(), CountedSets.end(), turn.Set) != CountedSets.end())
        rows.set(FirstBit(turn.Set) + static_cast<std::size_t>(turn.Row - 1));
}

// The human's move and the computer's answer. With `answer`, which rule set
// and row of the computer's tables answered, as the game recorded the turn.
void Play(Game& game, const HumanMove& move, TurnRecord* answer = nullptr) {
    if (move.Piece == 0) {
        game.BoardClicked(PassX, PassY);
    } else {
        game.RedPieceClicked(move.Piece);
        game.BoardClicked(CellLeftOf(move.To.Col) + 20, CellTopOf(move.To.Row) + 20);
    }
    if (!game.Timer1.Enabled)
        return;
    game.TimerTicked();
    if (answer != nullptr)
        *answer = game.LastTurn();
}

std::vector<HumanMove> LegalMoves(const Game& game, bool withPass) {
    std::vector<HumanMove> moves;
    if (withPass)
        moves.push_back({});
    for (std::int32_t k = 1; k <= PiecesPerSide; ++k) {
        const Cell from = RedCell(game, k);
        for (const auto& step : tables::KnightSteps) {
            const Cell to{from.Col + step.ColChange, from.Row + step.RowChange};
            if (!IsPlayable(to) || game.MarkStandsOn(to))
                continue;
            const std::int32_t state = game.CellState[to];
            if (state == csEmpty || state == csHumanOnly)
                moves.push_back({k, to});
        }
    }
    return moves;
}

// Knight distance of every cell to the nearest cell of the green start block,
// on an empty board.
std::array<std::array<std::int32_t, GridSize>, GridSize> GoalDistances() {
    std::array<std::array<std::int32_t, GridSize>, GridSize> d{};
    for (auto& column : d)
        column.fill(-1);
    std::vector<Cell> queue;
    for (std::int32_t k = 0; k < GreenStartBlock.CellCount(); ++k) {
        const Cell c = GreenStartBlock.ColumnByColumn(k);
        d[static_cast<std::size_t>(c.Col)][static_cast<std::size_t>(c.Row)] = 0;
        queue.push_back(c);
    }
    for (std::size_t i = 0; i < queue.size(); ++i)
        for (const auto& step : tables::KnightSteps) {
            const Cell n{queue[i].Col + step.ColChange, queue[i].Row + step.RowChange};
            auto& dn = d[static_cast<std::size_t>(n.Col)][static_cast<std::size_t>(n.Row)];
            if (IsPlayable(n) && dn < 0) {
                dn = d[static_cast<std::size_t>(queue[i].Col)]
                      [static_cast<std::size_t>(queue[i].Row)] +
                     1;
                queue.push_back(n);
            }
        }
    return d;
}

enum class Outcome { Won, Lost, Drawn, Any };

struct Search {
    Outcome Target = Outcome::Won;
    bool Obstacle = false;
    bool Explore = false;
    std::size_t Beam = 400;
    std::uint32_t Seed = 1;
    std::int32_t MaxMoves = 160;
    std::vector<std::string> Prefix; // script lines played before the search
    std::string Row;                 // a table row, for the targeted search
    std::int32_t RowMoves = 60;
    std::int32_t StartResults[3] = {}; // wins, losses, draws after the prefix
};

struct Node {
    Position At;
    std::int32_t Parent = -1; // index into the previous generation
    HumanMove Move;
    RowSet Rows;
    double Score = 0;
};

struct Counts {
    std::int32_t Goal = 0;      // red pieces in the green start block
    std::int32_t Home = 0;      // pieces of either side in the red start block
    std::int32_t GreensOut = 0; // green pieces that have left their start block
    std::int32_t Distance = 0;  // sum of the red pieces' knight distances to it
};

Counts Count(const Game& game) {
    static const auto distance = GoalDistances();
    Counts n;
    for (std::int32_t c = 2; c <= 11; ++c)
        for (std::int32_t r = 2; r <= 11; ++r) {
            const std::int32_t s = game.CellState.At(c, r);
            if (InGoal({c, r}) && s == csHuman)
                ++n.Goal;
            if (InHome({c, r}) && s > 0)
                ++n.Home;
            if (!InGoal({c, r}) && s == csComputer)
                ++n.GreensOut;
        }
    for (std::int32_t k = 1; k <= PiecesPerSide; ++k) {
        const Cell c = RedCell(game, k);
        n.Distance += distance[static_cast<std::size_t>(c.Col)][static_cast<std::size_t>(c.Row)];
    }
    return n;
}

// Higher is better for the human's race; the drawn search also wants the
// computer's block filling to keep pace.
double Score(const Game& game, Outcome target, std::mt19937& noise) {
    const Counts n = Count(game);
    double score = -4.0 * n.Distance + 2.0 * n.GreensOut;
    if (target == Outcome::Won || target == Outcome::Any)
        score -= 1.5 * n.Home;
    if (target == Outcome::Drawn)
        score += 1.0 * n.Home;
    if (target == Outcome::Lost)
        score = -1.0 * n.Distance - 3.0 * n.Home; // a slower race, which the computer wins
    return score + std::uniform_real_distribution<double>(0, 0.5)(noise);
}

// For --explore: table rows reached first. The lost game is not raced: it
// only keeps the red start block as empty as it can, so that the computer's
// later rule sets get their turns; wide noise keeps the beam varied.
double ExploreScore(const Game& game, Outcome target, const RowSet& rows, std::mt19937& noise) {
    const double reached = static_cast<double>(rows.count());
    if (target != Outcome::Lost)
        return 10.0 * reached + Score(game, target, noise);
    return 40.0 * reached - 10.0 * Count(game).Home +
           std::uniform_real_distribution<double>(0, 40)(noise);
}

std::uint64_t Key(const Position& p) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::int32_t v) {
        h ^= static_cast<std::uint32_t>(v);
        h *= 1099511628211ull;
    };
    for (std::int32_t c = 2; c <= 11; ++c)
        for (std::int32_t r = 2; r <= 11; ++r) {
            mix(p.States.At(c, r));
            mix(p.Pieces.At(c, r));
        }
    mix(p.State.PieceCursor);
    mix(p.State.ColumnMarkPhase);
    mix(p.State.RowMarkPhase);
    for (std::size_t n = FirstManoeuvre; n <= LastManoeuvre; ++n)
        mix(p.State.Manoeuvre[n]);
    for (std::int32_t k = 0; k < PiecesPerSide; ++k)
        mix(p.Pictures[static_cast<std::size_t>(FirstRedImage + k)].Left * 1000 +
            p.Pictures[static_cast<std::size_t>(FirstRedImage + k)].Top);
    return h;
}

// The result asked for, announced after the prefix.
bool Reached(const Game& game, const Search& search) {
    const std::int32_t* was = search.StartResults;
    switch (search.Target) {
    case Outcome::Won:
        return game.Wins > was[0];
    case Outcome::Lost:
        return game.Losses > was[1];
    case Outcome::Drawn:
        return game.Draws > was[2];
    case Outcome::Any:
        return game.Wins + game.Losses + game.Draws > was[0] + was[1] + was[2];
    }
    return false;
}

bool Finished(const Game& game) {
    return game.GameOver != 0;
}

using Generations = std::vector<std::vector<Node>>;

// The moves that lead to node `at` of the last generation, then `last`.
std::vector<HumanMove> LineTo(const Generations& generations, std::int32_t at, HumanMove last) {
    std::vector<HumanMove> line{last};
    for (std::size_t g = generations.size() - 1; g > 0; --g) {
        const Node& n = generations[g][static_cast<std::size_t>(at)];
        line.push_back(n.Move);
        at = n.Parent;
    }
    std::reverse(line.begin(), line.end());
    return line;
}

// Plays one script line on the game, as tarvex-sim would; comments, dumps and
// board pictures do nothing here.
void PlayLine(Game& game, const std::string& line) {
    std::istringstream words(line);
    std::string word;
    std::int32_t a = 0;
    std::int32_t b = 0;
    words >> word >> a >> b;
    if (const layout::CommandRow* row = layout::CommandSpelled(word))
        layout::RunCommand(game, row->Id, a, b);
}

// A new game as tarvex-sim starts it, then the prefix.
void StartGame(Game& game, const Search& search) {
    layout::OpenMainWindow(game);
    if (search.Obstacle)
        game.SetObstacleMode();
    for (const auto& line : search.Prefix)
        PlayLine(game, line);
}

// Beam search from `start` for the result asked for.
// The beam: the `beam` best-scored children, best first.
void KeepBest(std::vector<Node>& children, std::size_t beam) {
    const std::size_t keep = std::min(beam, children.size());
    std::partial_sort(children.begin(), children.begin() + static_cast<std::ptrdiff_t>(keep),
                      children.end(),
                      [](const Node& a, const Node& b) { return a.Score > b.Score; });
    children.resize(keep);
}

std::optional<std::vector<HumanMove>> Find(const Search& search, const Position& start) {
    QuietHost host;
    Game game(host);
    StartGame(game, search);
    std::mt19937 noise(search.Seed);

    Generations generations(1);
    generations[0].push_back({});
    generations[0][0].At = start;
    std::optional<std::vector<HumanMove>> found;
    std::size_t foundRows = 0;

    for (std::int32_t depth = 0; depth < search.MaxMoves; ++depth) {
        const auto& beam = generations.back();
        std::vector<Node> children;
        std::unordered_set<std::uint64_t> seen;
        for (std::size_t i = 0; i < beam.size(); ++i) {
            beam[i].At.Restore(game);
            // The lost game is played out with real moves only.
            const auto moves = LegalMoves(game, search.Target != Outcome::Lost);
            for (const auto& move : moves) {
                beam[i].At.Restore(game);
                TurnRecord answer;
                Play(game, move, search.Explore ? &answer : nullptr);
                RowSet rows = beam[i].Rows;
                AddRow(rows, answer);
                if (Reached(game, search)) {
                    if (!search.Explore)
                        return LineTo(generations, static_cast<std::int32_t>(i), move);
                    if (rows.count() > foundRows) {
                        found = LineTo(generations, static_cast<std::int32_t>(i), move);
                        foundRows = rows.count();
                        std::cerr << "move " << depth + 1 << ": a game with " << foundRows
                                  << " table rows\n";
                    }
                }
                if (Finished(game))
                    continue; // a result: this game is over
                Node child;
                child.At.Save(game);
                if (!seen.insert(Key(child.At)).second)
                    continue;
                child.Parent = static_cast<std::int32_t>(i);
                child.Move = move;
                child.Rows = rows;
                child.Score = search.Explore ? ExploreScore(game, search.Target, rows, noise)
                                             : Score(game, search.Target, noise);
                children.push_back(child);
            }
        }
        if (children.empty())
            break;
        KeepBest(children, search.Beam);
        const auto& best = children.front();
        best.At.Restore(game);
        const Counts n = Count(game);
        std::cerr << "move " << depth + 1 << ": best goal " << n.Goal << " home " << n.Home
                  << " distance " << n.Distance << " rows " << best.Rows.count() << "\n";
        generations.push_back(std::move(children));
    }
    return found;
}

// --- The targeted search ------------------------------------------------------

// The cells a row needs: some green, some free; for a pending step or a
// dropped one, the rows that set its flag, each a way there.
struct Needs {
    std::vector<Cell> Green;
    std::vector<Cell> Free;
};

struct Guide {
    std::vector<Needs> Ways; // the best one counts
    std::size_t Flag =
        0; // the manoeuvre it leaves pending, 0 none                 // a step's flag
    std::int32_t FlagValue = 0;                              // and the value it waits on
    std::optional<Cell> Spoil;                               // a drop: the cell red must take
    bool (*Condition)(std::int32_t, std::int32_t) = nullptr; // an advance candidate's
    // For an endgame rule or a pending step: the rows tried before the row
    // (or before the first row that sets the step's flag), which take the
    // turn when their cells are right.
    std::vector<Needs> Before;
    bool Endgame = false;
};

std::optional<Cell> ParseCell(std::istream& in) {
    Cell c;
    char open = 0;
    char comma = 0;
    char close = 0;
    if (in >> open >> c.Col >> comma >> c.Row >> close && open == '(' && comma == ',' &&
        close == ')')
        return c;
    return std::nullopt;
}

// What an endgame rule needs of the board, as its table has it.
Needs NeedsOf(const tables::EndgameRule& rule) {
    const auto cells = tables::CellsOf(rule);
    return {{cells.Green.begin(), cells.Green.end()}, {cells.Free.begin(), cells.Free.end()}};
}

// The rows that set the flag of `step`: those that start its manoeuvre.
std::vector<Needs> FlagSetters(const tables::ManoeuvreStep& step) {
    std::vector<Needs> ways;
    for (const auto& rule : tables::EndgameRules)
        if (rule.HasMove && rule.Flag == step.Flag)
            ways.push_back(NeedsOf(rule));
    return ways;
}

// The number of the first endgame rule that sets the flag of `step`.
std::int32_t FirstSetter(const tables::ManoeuvreStep& step) {
    for (const auto& rule : tables::EndgameRules)
        if (rule.HasMove && rule.Flag == step.Flag)
            return rule.Rule;
    return 0;
}

// The endgame rules tried before rule `number`.
std::vector<Needs> RulesBefore(std::int32_t number) {
    std::vector<Needs> ways;
    for (const auto& rule : tables::EndgameRules)
        if (rule.HasMove && rule.Rule < number)
            ways.push_back(NeedsOf(rule));
    return ways;
}

std::optional<Guide> GuideFor(const std::string& row) {
    const auto colon = row.find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    const std::string set = row.substr(0, colon);
    std::string rest = row.substr(colon + 1);
    if (rest.starts_with("step:"))
        rest = rest.substr(5); // drop:step:N is drop:N
    std::istringstream in(rest);
    std::int32_t number = 0;
    if (!(in >> number))
        return std::nullopt;
    const auto named = [&set](RuleSet rules) { return set == tables::RuleSetOf(rules).Key; };
    Guide guide;
    if (named(RuleSet::Rule)) {
        for (const auto& rule : tables::EndgameRules)
            if (rule.Rule == number && rule.HasMove)
                guide.Ways.push_back(NeedsOf(rule));
        guide.Before = RulesBefore(number);
        guide.Endgame = true;
    } else if (named(RuleSet::Corner)) {
        for (const auto& move : tables::CornerMoves)
            if (move.Row == number)
                guide.Ways.push_back({{move.From}, {move.To}});
    } else if (named(RuleSet::Pull)) {
        char separator = 0;
        const auto from = (in >> separator, ParseCell(in));
        char dash = 0;
        char arrow = 0;
        const auto to = (in >> dash >> arrow, ParseCell(in));
        if (!from || !to)
            return std::nullopt;
        guide.Ways.push_back({{*from}, {*to}});
    } else if (named(RuleSet::Step) || set == games::DroppedStep) {
        for (const auto& step : tables::ManoeuvreSteps)
            if (step.Step == number) {
                guide.Ways = FlagSetters(step);
                guide.Flag = step.Flag;
                guide.FlagValue = step.FlagValue;
                guide.Before = RulesBefore(FirstSetter(step));
                guide.Endgame = true;
                if (set == games::DroppedStep)
                    guide.Spoil = step.To;
            }
    } else if (named(RuleSet::Advance)) {
        for (const auto& candidate : tables::AdvanceCandidates)
            if (candidate.Number == number)
                guide.Condition = candidate.Condition;
    }
    if (guide.Ways.empty() && guide.Condition == nullptr)
        return std::nullopt;
    return guide;
}

std::int32_t KnightDistance(Cell from, Cell to) {
    std::array<std::array<std::int32_t, GridSize>, GridSize> d{};
    for (auto& column : d)
        column.fill(-1);
    std::vector<Cell> queue{from};
    d[static_cast<std::size_t>(from.Col)][static_cast<std::size_t>(from.Row)] = 0;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Cell at = queue[i];
        const std::int32_t here =
            d[static_cast<std::size_t>(at.Col)][static_cast<std::size_t>(at.Row)];
        if (at == to)
            return here;
        for (const auto& step : tables::KnightSteps) {
            const Cell n{at.Col + step.ColChange, at.Row + step.RowChange};
            auto& dn = d[static_cast<std::size_t>(n.Col)][static_cast<std::size_t>(n.Row)];
            if (IsPlayable(n) && dn < 0) {
                dn = here + 1;
                queue.push_back(n);
            }
        }
    }
    return 99;
}

bool AllRight(const Game& game, const Needs& way) {
    for (const Cell c : way.Green)
        if (game.CellState[c] != csComputer)
            return false;
    for (const Cell c : way.Free)
        if (game.CellState[c] != csEmpty)
            return false;
    return true;
}

// Higher is nearer the row: the cells of its best way that are already right;
// for a step, its flag set; for a drop, then a red piece near the step's target.
// An endgame row also wants the computer's last answer to have come from the
// end of its turn (an endgame rule, a pending step, or no move: nothing else
// could move), and no earlier endgame rule ready to take the turn.
double GuideScore(const Game& game, const Guide& guide, const TurnRecord& answer) {
    double score = 0;
    for (const auto& way : guide.Ways) {
        double right = 0;
        for (const Cell c : way.Green)
            right += game.CellState[c] == csComputer ? 1 : 0;
        for (const Cell c : way.Free)
            right += game.CellState[c] == csEmpty ? 1 : 0;
        score = std::max(score, 10.0 * right);
    }
    if (guide.Condition != nullptr)
        for (std::int32_t c = FirstPlayable; c <= LastPlayable; ++c)
            for (std::int32_t r = FirstPlayable; r <= LastPlayable; ++r)
                if (game.CellState.At(c, r) == csComputer && guide.Condition(c, r))
                    score += 10;
    if (guide.Flag != 0 && game.Manoeuvre[guide.Flag] != 0) {
        score += 100;
        if (guide.Spoil && game.Manoeuvre[guide.Flag] == guide.FlagValue) {
            std::int32_t nearest = 99;
            for (std::int32_t k = 1; k <= 12; ++k)
                nearest = std::min(nearest, KnightDistance(RedCell(game, k), *guide.Spoil));
            score += 100 - 10.0 * nearest;
        }
    }
    if (guide.Endgame) {
        if (answer.Set == RuleSet::Rule || answer.Set == RuleSet::Step ||
            answer.Set == RuleSet::None)
            score += 15;
        for (const auto& way : guide.Before)
            score -= AllRight(game, way) ? 15 : 0;
    }
    return score;
}

bool ReachesRow(const TurnRecord& answer, const std::string& row) {
    std::string wanted = row;
    if (wanted.starts_with("drop:step:"))
        wanted = "drop:" + wanted.substr(10);
    for (const auto& key : games::RowKeys(answer))
        if (key.Text() == wanted)
            return true;
    return false;
}

// Beam search from `start` for a line of play on which `search.Row` applies,
// guided by its cells; the race measure breaks ties, noise keeps the beam varied.
std::optional<std::vector<HumanMove>> FindRow(const Search& search, const Position& start,
                                              const Guide& guide) {
    QuietHost host;
    Game game(host);
    StartGame(game, search);
    std::mt19937 noise(search.Seed);
    Generations generations(1);
    generations[0].push_back({});
    generations[0][0].At = start;
    for (std::int32_t depth = 0; depth < search.RowMoves; ++depth) {
        const auto& beam = generations.back();
        std::vector<Node> children;
        std::unordered_set<std::uint64_t> seen;
        double best = -1e9;
        for (std::size_t i = 0; i < beam.size(); ++i) {
            beam[i].At.Restore(game);
            for (const auto& move : LegalMoves(game, true)) {
                beam[i].At.Restore(game);
                TurnRecord answer;
                Play(game, move, &answer);
                if (ReachesRow(answer, search.Row))
                    return LineTo(generations, static_cast<std::int32_t>(i), move);
                if (Finished(game))
                    continue;
                Node child;
                child.At.Save(game);
                if (!seen.insert(Key(child.At)).second)
                    continue;
                child.Parent = static_cast<std::int32_t>(i);
                child.Move = move;
                child.Score = GuideScore(game, guide, answer) +
                              0.1 * Score(game, Outcome::Won, noise) +
                              std::uniform_real_distribution<double>(0, 8)(noise);
                best = std::max(best, child.Score);
                children.push_back(child);
            }
        }
        if (children.empty())
            break;
        KeepBest(children, search.Beam);
        std::cerr << "move " << depth + 1 << ": best guide score " << best << '\n';
        generations.push_back(std::move(children));
    }
    return std::nullopt;
}

// --- The script -----------------------------------------------------------------

std::string CellText(Cell c) {
    std::ostringstream text;
    text << '(' << c.Col << ", " << c.Row << ')';
    return text.str();
}

// Prints the game as a script, with a comment for every move of either side.
std::string AnswerText(const TurnRecord& answer) {
    std::string text = "no move";
    if (answer.Set != RuleSet::None)
        text = std::string(tables::RuleSetOf(answer.Set).Name) + " " + std::to_string(answer.Row);
    for (const std::int32_t step : answer.Dropped())
        text += ", " + std::string(tables::RuleSetOf(RuleSet::Step).Name) + " " +
                std::to_string(step) + " dropped";
    return text;
}

std::int32_t Ticks(const std::vector<std::string>& lines) {
    std::int32_t n = 0;
    for (const auto& line : lines)
        n += line.starts_with("tick") ? 1 : 0;
    return n;
}

void PrintScript(const std::vector<HumanMove>& line, const Search& search,
                 const std::string& command) {
    RecordingHost host;
    Game game(host);
    StartGame(game, search);
    Position end;
    {
        Game last(host);
        StartGame(last, search);
        for (const auto& move : line)
            Play(last, move);
        end.Save(last);
    }
    const char* result = end.State.Wins > search.StartResults[0]     ? "wins"
                         : end.State.Losses > search.StartResults[1] ? "loses"
                                                                     : "draws";
    const std::int32_t before = Ticks(search.Prefix);
    std::cout << "# A whole game the human " << result
              << (search.Obstacle ? ", in obstacle mode" : "") << ", "
              << before + static_cast<std::int32_t>(line.size()) << " computer turns.\n"
              << "# Found by: " << command << "\n";
    if (!search.Row.empty())
        std::cout << "# The first " << before << " turns are those of the script named by --from;"
                  << " the next\n# " << search.RowMoves << " at most were searched for "
                  << search.Row << ", the rest for a result.\n";
    if (search.Obstacle)
        std::cout << "obstacle\n";
    for (const auto& text : search.Prefix)
        std::cout << text << '\n';
    std::int32_t number = before;
    for (const auto& move : line) {
        ++number;
        const Images was = game.Image;
        if (move.Piece == 0) {
            std::cout << "# move " << number << ": a click on no cell, the computer moves again\n";
            std::cout << "click " << PassX << ' ' << PassY << '\n';
        } else {
            std::cout << "# move " << number << ": red " << move.Piece << ' '
                      << CellText(RedCell(game, move.Piece)) << " to " << CellText(move.To) << '\n';
            std::cout << "select " << move.Piece << '\n'
                      << "click " << CellLeftOf(move.To.Col) + 20 << ' '
                      << CellTopOf(move.To.Row) + 20 << '\n';
        }
        TurnRecord answer;
        Play(game, move, &answer);
        std::cout << "tick\n";
        for (std::int32_t n = FirstGreenImage; n <= LastGreenImage; ++n) {
            const auto& from = was[static_cast<std::size_t>(n)];
            const auto& to = game.Image[static_cast<std::size_t>(n)];
            if (from.Left != to.Left || from.Top != to.Top)
                std::cout << "#   green Image" << n << ' ' << CellText(CellOf(from)) << " to "
                          << CellText(CellOf(to)) << ", " << AnswerText(answer) << '\n';
        }
        if (answer.Set == RuleSet::None)
            std::cout << "#   the computer makes no move" << (answer.Dropped().empty() ? "" : ", ")
                      << (answer.Dropped().empty() ? "" : AnswerText(answer).substr(9)) << "\n";
    }
    const Counts n = Count(game);
    // The last message is the game's result.
    const std::string shown = host.Messages.empty() ? "" : host.Messages.back();
    std::cout << "# \"" << shown << "\": " << n.Goal << " red pieces in the green start block, "
              << n.Home << " cells of the red start block taken\n";
    std::cout << "dump\n";
}

// The script lines up to its `turns`-th tick, without the comments that open it
// before its first move.
std::optional<std::vector<std::string>> ReadPrefix(const std::string& path, std::int32_t turns) {
    std::ifstream file(path);
    if (!file)
        return std::nullopt;
    std::vector<std::string> lines;
    std::int32_t ticks = 0;
    for (std::string line; ticks < turns && std::getline(file, line);) {
        if (lines.empty() && (line.empty() || line[0] == '#') && !line.starts_with("# move"))
            continue;
        if (line.starts_with("dump"))
            continue;
        lines.push_back(line);
        ticks += line.starts_with("tick") ? 1 : 0;
    }
    return lines;
}

} // namespace

int main(int argc, char** argv) {
    Search search;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << "usage: find_game won|lost|drawn|any [--obstacle] [--explore] [--beam N] "
                     "[--moves N] [--seed N] [--from FILE:N] [--target ROW] [--target-moves N]\n";
        return 2;
    }
    if (args[0] == "won")
        search.Target = Outcome::Won;
    else if (args[0] == "lost")
        search.Target = Outcome::Lost;
    else if (args[0] == "drawn")
        search.Target = Outcome::Drawn;
    else if (args[0] == "any")
        search.Target = Outcome::Any;
    else {
        std::cerr << "find_game: unknown outcome " << args[0] << '\n';
        return 2;
    }
    for (std::size_t i = 1; i < args.size(); ++i) {
        const bool value = i + 1 < args.size();
        if (args[i] == "--obstacle")
            search.Obstacle = true;
        else if (args[i] == "--explore")
            search.Explore = true;
        else if (args[i] == "--moves" && value)
            search.MaxMoves = std::stoi(std::string(args[++i]));
        else if (args[i] == "--beam" && value)
            search.Beam = static_cast<std::size_t>(std::stoul(std::string(args[++i])));
        else if (args[i] == "--seed" && value)
            search.Seed = static_cast<std::uint32_t>(std::stoul(std::string(args[++i])));
        else if (args[i] == "--target" && value)
            search.Row = std::string(args[++i]);
        else if (args[i] == "--target-moves" && value)
            search.RowMoves = std::stoi(std::string(args[++i]));
        else if (args[i] == "--from" && value) {
            const std::string from(args[++i]);
            const auto colon = from.rfind(':');
            const auto prefix =
                colon == std::string::npos
                    ? std::nullopt
                    : ReadPrefix(from.substr(0, colon), std::stoi(from.substr(colon + 1)));
            if (!prefix) {
                std::cerr << "find_game: cannot read " << from << '\n';
                return 2;
            }
            search.Prefix = *prefix;
        } else {
            std::cerr << "find_game: unknown option " << args[i] << '\n';
            return 2;
        }
    }
    QuietHost host;
    Game game(host);
    StartGame(game, search);
    if (game.GameOver != 0) {
        std::cerr << "find_game: the prefix ends the game\n";
        return 1;
    }
    search.StartResults[0] = game.Wins;
    search.StartResults[1] = game.Losses;
    search.StartResults[2] = game.Draws;
    Position start;
    start.Save(game);

    std::vector<HumanMove> line;
    if (!search.Row.empty()) {
        const auto guide = GuideFor(search.Row);
        if (!guide) {
            std::cerr << "find_game: unknown row " << search.Row << '\n';
            return 2;
        }
        const auto toRow = FindRow(search, start, *guide);
        if (!toRow) {
            std::cerr << "find_game: " << search.Row << " not reached\n";
            return 1;
        }
        line = *toRow;
        for (const auto& move : line)
            Play(game, move);
        start.Save(game);
        std::cerr << "find_game: " << search.Row << " after " << line.size() << " moves\n";
    }
    if (!Reached(game, search) && game.GameOver == 0) {
        const auto rest = Find(search, start);
        if (!rest) {
            std::cerr << "find_game: no game found\n";
            return 1;
        }
        line.insert(line.end(), rest->begin(), rest->end());
    }
    if (!Reached(game, search) && game.GameOver != 0) {
        std::cerr << "find_game: the game ended in another result\n";
        return 1;
    }
    std::string command = "find_game";
    for (const auto arg : args)
        command.append(" ").append(arg);
    PrintScript(line, search, command);
    return 0;
}
