#pragma once
// Screen readers on Linux take a drop-down list's name from Qt's accessibility layer, which there reports the
// current item as the name: "Feet" instead of "Convert to unit". This installs an accessible interface for the
// pages' lists that reports the list's purpose as its name and the current item as its value.
namespace ViewKit {
void InstallAccessibleCombos();  // once per program; later calls do nothing
}
