#pragma once
#include <QDialog>

#include "glimworthicons/icon_customizer.h"
#include "glimworthicons/shell_icon_table.h"
#include "glimworthicons/ui/working_rebuild_progress.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace glimworth::icons {

// The Customize Icons window: the shell items with their current icons in
// four lists, and the commands that change, restore and repair them. The
// program ends when it closes.
class frmCustomize : public QDialog, private CustomizerView {
    Q_OBJECT
public:
    frmCustomize(platform::Registry& registry, platform::ShellNotifier& notifier, Questions& questions);

    IconCustomizer& Commands() { return customizer_; }
    const WorkingRebuildProgress& Progress() const { return progress_; }

    QLabel* lblCustomize;
    QLabel* lblInfo;
    QListWidget* lstDesktop;
    QListWidget* lstHardware;
    QListWidget* lstNetwork;
    QListWidget* lstStartMenu;
    QPushButton* cmdChange;
    QPushButton* cmdDefault;
    QPushButton* cmdRestoreAll;
    QPushButton* cmdRepair;
    QPushButton* cmdOK;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QListWidget* AddList(const char* name, const char* labelName, const char* caption, int left, int top);
    void Populate(QListWidget* list, ShellIconList ids);
    void ListSelectionChanged(QListWidget* list);
    std::vector<QListWidget*> Lists() const;

    void ReloadLists() override;
    void HideWindow() override;
    void ShowWindow() override;
    void CloseWindow() override;

    WorkingRebuildProgress progress_;
    IconCustomizer customizer_;
};

} // namespace glimworth::icons
