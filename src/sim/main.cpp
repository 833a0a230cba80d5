// tarvex-sim: the game without a window. Reads one window event per line from
// FILE or standard input and prints what the game shows, as JSON lines.

#include "Simulator.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: tarvex-sim [FILE]\n";
        return 2;
    }
    std::ifstream file;
    if (argc == 2) {
        file.open(argv[1]);
        if (!file) {
            std::cerr << "tarvex-sim: line 0: cannot read file: " << argv[1] << '\n';
            return 2;
        }
    }
    tarvex::sim::Simulator simulator(std::cout, std::cerr);
    const int status = simulator.Run(argc == 2 ? static_cast<std::istream&>(file) : std::cin);
    if (status == 0 && (argc == 2 ? file.bad() : std::cin.bad())) {
        std::cerr << "tarvex-sim: cannot read the script\n";
        return 2;
    }
    return status;
}
