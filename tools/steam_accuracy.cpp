// Measures the Steam page's correlations against IAPWS-IF97 over a grid of the page's range, with the same figures
// as `zel steam --compare`, and writes the help's accuracy table (between the accuracy markers of steam.html).
// Usage: steam_accuracy HELP-PAGE   (tools/steam_accuracy.sh builds and runs it)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/steam/SteamReference.h"
#include "engine/numeric/NumberText.h"
#include "engine/pages/PageHost.h"
#include "engine/steam/SteamPageModel.h"

namespace {
struct Band {
    std::string quantity, range;
    std::vector<double> percents;
};

std::string Number(double v) {
    std::ostringstream o;
    o.setf(std::ios::fixed);
    o.precision(std::fabs(v) < 1 ? 2 : 1);
    o << v;
    return o.str();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: steam_accuracy HELP-PAGE\n");
        return 2;
    }
    std::map<std::string, Band> bands;  // by quantity, side and range
    auto run = [&](int option, double first, double second, const std::string& range) {
        zel::NullHost host;
        SteamPageModel page(host, '.');
        page.SetFormLoading(true);
        page.Startup();
        page.SetFormLoading(false);
        page.SelectOption(option);
        page.TypeIn(0, zel::GeneralText(first));
        if (option == 2) page.TypeIn(1, zel::GeneralText(second));
        page.PressCalculate(false);
        for (const Steam::Deviation& d : Steam::Compare(page)) {
            if (!d.compared) continue;
            const std::string caption = d.quantity.substr(0, d.quantity.find(','));
            Band& b = bands[caption + " (" + d.side + "), " + range];
            b.quantity = caption + " (" + d.side + ")";
            b.range = range;
            b.percents.push_back(d.percent);
        }
    };
    for (double p = 0.2; p <= 3000; p *= 1.25)
        run(0, p, 0, p <= 1000 ? "saturation, to 1000 psia" : "saturation, 1000-3000 psia");
    for (double t = 250; t <= 1200; t += 25)
        for (double p = 1; p <= 3000; p *= 1.5) {
            if (t > 650 && t < 720 && p > 1500) continue;  // kept apart: the near-critical band below
            run(2, t, p, t <= 650 ? "superheated and subcooled, to 650 F" : "superheated, 650-1200 F");
        }
    for (double t = 655; t <= 715; t += 10)
        for (double p = 2000; p <= 3100; p += 200) run(2, t, p, "near the critical point (650-720 F, 2000-3100 psia)");

    std::ostringstream table;
    table << "<!-- accuracy begin: written by tools/steam_accuracy.sh; do not edit -->\n"
          << "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n"
          << "<tr><th>Quantity</th><th>Range</th><th>Worst</th><th>Typical</th><th>States</th></tr>\n";
    for (auto& [key, b] : bands) {
        std::vector<double> magnitudes;
        double worst = 0;
        for (double p : b.percents) {
            magnitudes.push_back(std::fabs(p));
            if (std::fabs(p) > std::fabs(worst)) worst = p;
        }
        std::sort(magnitudes.begin(), magnitudes.end());
        const double typical = magnitudes[magnitudes.size() / 2];
        table << "<tr><td>" << b.quantity << "</td><td>" << b.range << "</td><td>" << (worst > 0 ? "+" : "")
              << Number(worst) << " %</td><td>" << Number(typical) << " %</td><td>" << b.percents.size()
              << "</td></tr>\n";
    }
    table << "</table>\n<!-- accuracy end -->";

    std::ifstream in(argv[1]);
    std::stringstream page;
    page << in.rdbuf();
    std::string html = page.str();
    const std::size_t begin = html.find("<!-- accuracy begin"), end = html.find("<!-- accuracy end -->");
    if (begin == std::string::npos || end == std::string::npos) {
        std::fprintf(stderr, "steam_accuracy: %s has no accuracy markers\n", argv[1]);
        return 1;
    }
    html.replace(begin, end + std::string("<!-- accuracy end -->").size() - begin, table.str());
    std::ofstream(argv[1]) << html;
    std::printf("steam_accuracy: %zu rows written to %s\n", bands.size(), argv[1]);
    return 0;
}
