// find_game: searches the human's moves for a whole game against the computer
// that ends the way asked (won, lost or drawn), and prints it as a tarvex-sim
// script. The computer is deterministic, so a beam search over positions does:
// every legal knight move of every red piece (and a click on no cell, which
// only lets the computer move) is tried, and the best positions by a simple
// measure of the race are kept. With --explore the measure is first how many
// rows of the computer's tables the game has reached, and the search goes on
// to its last move to keep the game with the result that reached the most.
//
//   find_game won|lost|drawn [--obstacle] [--explore] [--beam N] [--moves N] [--seed N]

#include "CellState.h"
#include "Game.h"
#include "GameStateFields.h"
#include "TurnRows.h"
#include "tables/KnightSteps.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

using namespace tarvex;

class QuietHost : public GameHost {
  public:
    void ShowMessage(std::string_view) override {}
    void SetCounterText(CounterField, std::string_view) override {}
};

// Keeps the last message, the game's result.
class RecordingHost : public QuietHost {
  public:
    void ShowMessage(std::string_view text) override { Message = text; }
    std::string Message;
};

// What changes during play; the painted board does not, so it is not copied.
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
        static_cast<GameState&>(game) = State;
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

Cell CellOfImage(const ImageData& image) {
    return {2 + (image.Left - 28) / 40, 2 + (image.Top - 54) / 40};
}

Cell RedCell(const Game& game, std::int32_t piece) {
    return CellOfImage(game.Image[static_cast<std::size_t>(RedImageOf(piece))]);
}

bool InGoal(Cell c) {
    return c.Col >= 2 && c.Col <= 4 && c.Row >= 2 && c.Row <= 5;
}
bool InHome(Cell c) {
    return c.Col >= 9 && c.Col <= 11 && c.Row >= 8 && c.Row <= 11;
}

// Rows of the four tables as one set: corner moves, pull-in tests, pending
// steps, endgame rules.
using RowSet = std::bitset<17 + 6 + 25 + 37>;

void AddRow(RowSet& rows, games::TurnRow turn) {
    switch (turn.Set) {
    case games::RuleSet::Corner:
        rows.set(static_cast<std::size_t>(turn.Row - 1));
        break;
    case games::RuleSet::Pull:
        rows.set(static_cast<std::size_t>(17 + turn.Row - 1));
        break;
    case games::RuleSet::Step:
        rows.set(static_cast<std::size_t>(23 + turn.Row - 1));
        break;
    case games::RuleSet::Rule:
        rows.set(static_cast<std::size_t>(48 + turn.Row - 1));
        break;
    default:
        break;
    }
}

// The human's move and the computer's answer. With `answer`, which rule set
// and row of the computer's tables answered, found on `scratch`, a second game.
void Play(Game& game, const HumanMove& move, games::TurnRow* answer = nullptr,
          Game* scratch = nullptr) {
    if (move.Piece == 0) {
        game.Image1MouseDown(PassX, PassY);
    } else {
        game.RedPieceMouseDown(move.Piece);
        game.Image1MouseDown(CellLeftOf(move.To.Col) + 20, CellTopOf(move.To.Row) + 20);
    }
    if (!game.Timer1.Enabled)
        return;
    if (answer != nullptr) {
        Position before;
        before.Save(game);
        before.Restore(*scratch);
        *answer = games::PlayCascade(*scratch);
    }
    game.Timer1Timer();
}

std::vector<HumanMove> LegalMoves(const Game& game, bool withPass) {
    std::vector<HumanMove> moves;
    if (withPass)
        moves.push_back({});
    for (std::int32_t k = 1; k <= 12; ++k) {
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
    for (std::int32_t c = 2; c <= 4; ++c)
        for (std::int32_t r = 2; r <= 5; ++r) {
            d[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = 0;
            queue.push_back({c, r});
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

enum class Outcome { Won, Lost, Drawn };

struct Search {
    Outcome Target = Outcome::Won;
    bool Obstacle = false;
    bool Explore = false;
    std::size_t Beam = 400;
    std::uint32_t Seed = 1;
    std::int32_t MaxMoves = 160;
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
    for (std::int32_t k = 1; k <= 12; ++k) {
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
    if (target == Outcome::Won)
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
    for (const auto flag : ManoeuvreFlags)
        mix(p.State.*flag);
    for (std::int32_t k = 0; k < 12; ++k)
        mix(p.Pictures[static_cast<std::size_t>(FirstRedImage + k)].Left * 1000 +
            p.Pictures[static_cast<std::size_t>(FirstRedImage + k)].Top);
    return h;
}

bool Reached(const Game& game, Outcome target) {
    switch (target) {
    case Outcome::Won:
        return game.Wins > 0;
    case Outcome::Lost:
        return game.Losses > 0;
    case Outcome::Drawn:
        return game.Draws > 0;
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

std::optional<std::vector<HumanMove>> Find(const Search& search) {
    QuietHost host;
    Game game(host);
    Game scratch(host);
    for (Game* g : {&game, &scratch}) {
        g->FormCreate();
        g->FormActivate();
        if (search.Obstacle)
            g->Button3Click();
    }
    std::mt19937 noise(search.Seed);

    Generations generations(1);
    generations[0].push_back({});
    generations[0][0].At.Save(game);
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
                games::TurnRow answer;
                Play(game, move, search.Explore ? &answer : nullptr, &scratch);
                RowSet rows = beam[i].Rows;
                AddRow(rows, answer);
                if (Reached(game, search.Target)) {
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
        const std::size_t keep = std::min(search.Beam, children.size());
        std::partial_sort(children.begin(), children.begin() + static_cast<std::ptrdiff_t>(keep),
                          children.end(),
                          [](const Node& a, const Node& b) { return a.Score > b.Score; });
        children.resize(keep);
        const auto& best = children.front();
        best.At.Restore(game);
        const Counts n = Count(game);
        std::cerr << "move " << depth + 1 << ": best goal " << n.Goal << " home " << n.Home
                  << " distance " << n.Distance << " rows " << best.Rows.count() << "\n";
        generations.push_back(std::move(children));
    }
    return found;
}

std::string CellText(Cell c) {
    return "(" + std::to_string(c.Col) + ", " + std::to_string(c.Row) + ")";
}

// Prints the game as a script, with a comment for every move of either side.
std::string AnswerText(games::TurnRow answer) {
    switch (answer.Set) {
    case games::RuleSet::Step:
        return "pending step " + std::to_string(answer.Row);
    case games::RuleSet::Advance:
        return "piece advance";
    case games::RuleSet::Corner:
        return "corner move " + std::to_string(answer.Row);
    case games::RuleSet::Pull:
        return "pull-in test " + std::to_string(answer.Row);
    case games::RuleSet::Rule:
        return "endgame rule " + std::to_string(answer.Row);
    case games::RuleSet::None:
        break;
    }
    return "no move";
}

void PrintScript(const std::vector<HumanMove>& line, const Search& search,
                 const std::string& command) {
    static constexpr const char* Results[] = {"wins", "loses", "draws"};
    std::cout << "# A whole game the human " << Results[static_cast<int>(search.Target)]
              << (search.Obstacle ? ", in obstacle mode" : "") << ", " << line.size()
              << " board clicks.\n# Found by: " << command << "\n";
    RecordingHost host;
    Game game(host);
    Game scratch(host);
    for (Game* g : {&game, &scratch}) {
        g->FormCreate();
        g->FormActivate();
        if (search.Obstacle)
            g->Button3Click();
    }
    if (search.Obstacle)
        std::cout << "obstacle\n";
    std::int32_t number = 0;
    for (const auto& move : line) {
        ++number;
        const Images before = game.Image;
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
        games::TurnRow answer;
        Play(game, move, &answer, &scratch);
        std::cout << "tick\n";
        for (std::int32_t n = FirstGreenImage; n <= LastGreenImage; ++n) {
            const auto& was = before[static_cast<std::size_t>(n)];
            const auto& is = game.Image[static_cast<std::size_t>(n)];
            if (was.Left != is.Left || was.Top != is.Top)
                std::cout << "#   green Image" << n << ' ' << CellText(CellOfImage(was)) << " to "
                          << CellText(CellOfImage(is)) << ", " << AnswerText(answer) << '\n';
        }
        if (answer.Set == games::RuleSet::None)
            std::cout << "#   the computer makes no move\n";
    }
    const Counts n = Count(game);
    std::cout << "# \"" << host.Message << "\": " << n.Goal
              << " red pieces in the green start block, " << n.Home
              << " cells of the red start block taken\n";
    std::cout << "dump\n";
}

} // namespace

int main(int argc, char** argv) {
    Search search;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr
            << "usage: find_game won|lost|drawn [--obstacle] [--explore] [--beam N] [--moves N] "
               "[--seed N]\n";
        return 2;
    }
    if (args[0] == "won")
        search.Target = Outcome::Won;
    else if (args[0] == "lost")
        search.Target = Outcome::Lost;
    else if (args[0] == "drawn")
        search.Target = Outcome::Drawn;
    else {
        std::cerr << "find_game: unknown outcome " << args[0] << '\n';
        return 2;
    }
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--obstacle")
            search.Obstacle = true;
        else if (args[i] == "--explore")
            search.Explore = true;
        else if (args[i] == "--moves" && i + 1 < args.size())
            search.MaxMoves = std::stoi(std::string(args[++i]));
        else if (args[i] == "--beam" && i + 1 < args.size())
            search.Beam = static_cast<std::size_t>(std::stoul(std::string(args[++i])));
        else if (args[i] == "--seed" && i + 1 < args.size())
            search.Seed = static_cast<std::uint32_t>(std::stoul(std::string(args[++i])));
        else {
            std::cerr << "find_game: unknown option " << args[i] << '\n';
            return 2;
        }
    }
    const auto line = Find(search);
    if (!line) {
        std::cerr << "find_game: no game found\n";
        return 1;
    }
    std::string command = "find_game";
    for (const auto arg : args)
        command += " " + std::string(arg);
    PrintScript(*line, search, command);
    return 0;
}
