#pragma once
#include <QMainWindow>

namespace host {
class Session;

// The host's main window: one button per registered action, plus the two
// dialogs the library opens itself.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Session& session, QWidget* parent = nullptr);

private:
    void run(const std::function<void()>& fn);
    Session& session_;
};
}  // namespace host
