#pragma once
#include <string>

namespace glimworth {

// What the document layer tells the window about. The main window implements
// it; readers, writers and commands call it after they have changed the
// document, so they run and are tested without a window (every member has a
// do-nothing default).
class DocumentView {
public:
    virtual ~DocumentView() = default;

    // An image-list entry for image LastIcon; draw it when asked.
    virtual void BuildIconList(bool /*draw*/) {}
    virtual void DrawIconEntry(int /*index*/, bool /*highlight*/) {}
    // Images were added, removed or reordered: redraw every entry and relay
    // the list. selectLast: select the new image and scroll to it.
    virtual void ImagesChanged(bool /*selectLast*/) {}
    // The mode flags changed: menus, toolbar, entries, canvas and caption follow.
    virtual void ModeChanged() {}
    // Acts as a click on an image-list entry (the image is current already);
    // the list scrolls to show the entry.
    virtual void OptIconClick(int /*index*/) {}
    virtual void RedrawIcon(bool /*showSelection*/, bool /*noPreview*/) {}
    // Repaints the canvas with the floating selection over the image and
    // places its marquee; the image itself is not touched.
    virtual void DrawSelection() {}
    // The undo or repeat stack changed: Undo and Repeat follow their levels.
    virtual void UndoRepeatChanged() {}
    virtual void CaptionChanged() {}
    // The image list scrolled to its top.
    virtual void ScrollTop() {}
    // The recent-file entries of the settings changed: the File menu follows.
    virtual void LoadRecentList() {}
    // The template that the inspector compares the document with: an index
    // into the template table, -1 for none ("Custom"). SelectTemplate takes
    // an index of the template box, whose entry after the last template is
    // "Custom".
    virtual int CurrentTemplate() const { return -1; }
    virtual void SelectTemplate(int /*index*/) {}
    // The image set changed in a way the inspector judges: redo its report.
    virtual void DoReports() {}

    // Progress of long operations.
    virtual void SetStatusText(const std::string& /*text*/) {}
    virtual void AppendSaveLog(const std::string& /*line*/) {}
    virtual void SetBusy(bool /*busy*/) {}
    virtual void ShowWorking(bool /*show*/) {}
    virtual void SetProgressMax(double /*max*/) {}
    virtual void UpdateProgress(double /*value*/, bool /*add*/) {}
    // Lets the window repaint between the steps of a long operation; the
    // user's clicks, keys and close requests wait until the operation is over.
    virtual void PumpEvents() {}

    // Shows the start dialog, whose commands make the new document or open a
    // file; false when the window has none (New then makes the default image).
    virtual bool ShowStartDialog() { return false; }
};

} // namespace glimworth
