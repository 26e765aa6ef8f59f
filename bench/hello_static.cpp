// The floor for one call of zel: a statically linked C++ program that writes one line, as zel writes its answer.
#include <iostream>

int main() {
    std::ios::sync_with_stdio(false);
    std::cout << "0.999996\n";
    return 0;
}
