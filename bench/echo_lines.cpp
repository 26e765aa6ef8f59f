// The floor for a batch: reads lines and writes each back, with zel's own stream settings and line reading, and
// nothing computed.
#include <iostream>
#include <string>

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    for (std::string line; std::getline(std::cin, line);) std::cout << line << '\n';
    return 0;
}
