#include <exception>
#include <iostream>

#include "musterverfahren/programm/Musterlauf.h"

// Checks the sample's built-in data set and prints what the formal check and the rules found.
// Findings are the program's output: it fails only when the procedure itself is faulty.
int main() {
    try {
        talvekrules_42_0::DatenImpl daten = musterverfahren::beispieldaten();
        musterverfahren::schreibeBericht(std::cout, musterverfahren::pruefe(daten));
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "musterverfahren: " << e.what() << '\n';
        return 1;
    }
}
