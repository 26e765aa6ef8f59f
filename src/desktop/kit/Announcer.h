#pragma once
// Tells a screen reader what changed where the user is not: a result that a keystroke or a click recalculated.
// Each window holds one Announcer, an invisible notification in an invisible status bar (screen readers say a
// notification's role before its text, except in a status bar). Changed results are collected for a moment
// (typing "100" recalculates three times; only the last is worth saying) and then said together, each with its
// purpose and unit.
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);
    // The last message, what the notification's name reads.
    const QString& message() const { return message_; }
    // Says `text` at once.
    void Say(const QString& text);
    // The announcer of `widget`'s window, made on first use (dialogs have one as the main window has).
    static Announcer* For(QWidget* widget);
    // A result label's text changed: said with its purpose and unit after the typing settles, if it is on screen.
    static void ResultChanged(QLabel* label);
    // Says `text` at once through the announcer of `widget`'s window.
    static void SayFor(QWidget* widget, const QString& text);
    static constexpr int kSettleMs = 600;

private:
    void Flush();
    QString message_;
    QTimer settle_;
    QList<QPointer<QLabel>> pending_;
};

// A read-only result that the keyboard reaches: in the Tab chain of its page, with a focus frame when focused.
// Focused, it is read as "purpose, unit, value" (its accessible name); announced, as "purpose value unit".
class ResultField : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // What the value is ("Converted value"): kept as the accessible description too.
    void SetPurpose(const QString& purpose);
    // The value's unit ("Feet"), or none.
    void SetUnit(const QString& unit);
    const QString& unit() const { return unit_; }
    // Sets the accessible name from the purpose, the unit and the shown text.
    void UpdateName();
    // What an announcement of its value says.
    QString Spoken() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString unit_;
};
