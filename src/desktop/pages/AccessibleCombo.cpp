/*
 * Gives each plain QComboBox an accessible interface whose name is the list's purpose and whose
 * value is its current item. InstallAccessibleCombos registers Factory with Qt's accessibility
 * layer once. From then on Qt asks Factory for objects, and Factory returns an AccessibleCombo
 * only when the object is a QComboBox and the class name asked for is exactly QComboBox; for
 * anything else it returns null, so Qt's own interfaces answer.
 */
#include "desktop/pages/AccessibleCombo.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace ViewKit {
namespace {

class AccessibleCombo : public QAccessibleWidget {
public:
    explicit AccessibleCombo(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {
        addControllingSignal(QLatin1String("activated(int)"));
    }
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            // The name is the accessible name set on the combo. If that is empty, it is the Name
            // of a Label relation; with several labels, the last one found wins.
            case QAccessible::Name: {
                // The purpose set on the list, else its caption label's text.
                QString name = combo()->accessibleName();
                if (name.isEmpty())
                    for (const auto& rel : relations(QAccessible::Label))
                        if (rel.first) name = rel.first->text(QAccessible::Name);
                return name;
            }
            case QAccessible::Value: return combo()->currentText();
            default: return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        // Expanded only while the popup view exists and is shown.
        s.expanded = combo()->view() && combo()->view()->isVisible();
        s.editable = combo()->isEditable();
        return s;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& name) override {
        if (name == showMenuAction() || name == pressAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    auto* combo = qobject_cast<QComboBox*>(object);
    return combo && className == QLatin1String("QComboBox") ? new AccessibleCombo(combo) : nullptr;
}

}  // namespace

void InstallAccessibleCombos() {
    static bool installed = false;
    // The static flag keeps Factory from being installed twice.
    if (installed) return;
    installed = true;
    QAccessible::installFactory(Factory);
}

}  // namespace ViewKit
