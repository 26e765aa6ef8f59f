#pragma once
// A page view on its own, over its model, with a host that records what the model asks of it.
#include <QAccessible>
#include <QTest>
#include <string>
#include <vector>

#include "engine/pages/PageHost.h"

struct RecordingHost : zel::PageHost {
    std::vector<std::string> messages, focus;
    void ShowMessage(const std::string& first, const std::string& second) override {
        messages.push_back(first + (second.empty() ? "" : " " + second));
    }
    void SetFocus(const std::string& control) override { focus.push_back(control); }
    void Beep() override {}
};

template <class T = QWidget>
T* Child(QWidget* view, const char* name) {
    T* c = view->findChild<T*>(name);
    if (!c) qFatal("no control %s", name);
    return c;
}

// What AT-SPI's text setting does: the box's text changes without a key being typed.
inline void SetByTool(QWidget* box, const QString& text) {
    QAccessible::queryAccessibleInterface(box)->setText(QAccessible::Value, text);
}
