#pragma once
// A second start of the program brings the running one's window back (after File > Exit hid it, or from behind
// other windows): the keyboard's way back, where the notification icon wants a mouse. The second start writes a
// file in the user's private runtime folder, which the running program watches; only the change is read, never
// the file's content, so nothing another program writes there can make the window do more than show itself.
#include <QObject>
#include <QString>
#include <functional>

namespace ShowRequest {
// The file, in `runtimeFolder`; empty when there is no private runtime folder (then nothing is watched or sent).
QString Path(const QString& runtimeFolder);
// Asks the running program to show its window; false when the request could not be written.
bool Send(const QString& runtimeFolder);
// Calls `show` on each request while `owner` lives.
void Watch(const QString& runtimeFolder, QObject* owner, std::function<void()> show);
}  // namespace ShowRequest
