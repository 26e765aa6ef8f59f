#pragma once
// A dark scheme as desktop colour tools (qt6ct's "darker") set it: dark windows, light text and light shadows.
// The window tests check the pages against it; tools/screenshots.cpp shows them in it.
#include <QColor>
#include <QPalette>

namespace zeltest {
inline QPalette DarkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(50, 50, 50));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(60, 60, 60));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Light, QColor(90, 90, 90));
    p.setColor(QPalette::Midlight, QColor(75, 75, 75));
    p.setColor(QPalette::Mid, QColor(45, 45, 45));
    p.setColor(QPalette::Dark, QColor(35, 35, 35));
    p.setColor(QPalette::Shadow, QColor(235, 235, 235));
    p.setColor(QPalette::Highlight, QColor(40, 120, 200));
    p.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(130, 130, 130));
    return p;
}
}  // namespace zeltest
