#pragma once
// The pages' text boxes for screen readers: Qt's own interface for a line edit reports its text attributes as
// empty runs, and a screen reader that splits the line by those runs reads "100" as "10". This interface reports
// one run for the whole text and otherwise answers as Qt's does, from QLineEdit's public state.
namespace ViewKit {
void InstallAccessibleLineEdits();  // once per program; later calls do nothing
}
