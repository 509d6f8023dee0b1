#include "glimworthicons/icon_cache_rebuild.h"

#include <limits>
#include <optional>

#include "glimworth/shell/registry_procedures.h"
#include "glimworthicons/icon_location.h"

namespace glimworth::icons {
namespace {

using platform::RegistryValue;

// One window metric as it stood when the rebuild began, put back exactly
// (an absent value removed again) whenever it differs: at its step and, for
// every way out, when the guard goes.
class StoredMetric {
public:
    StoredMetric(platform::Registry& registry, const char* name)
        : registry_(registry), name_(name), original_(Read())
    {
    }
    ~StoredMetric()
    {
        try {
            Restore();
        } catch (...) { // nothing may leave a destructor; the value was tried
        }
    }
    StoredMetric(const StoredMetric&) = delete;
    StoredMetric& operator=(const StoredMetric&) = delete;

    // The number stored: 0 when absent or empty; std::nullopt for anything
    // that is not a whole number, and for the least number, which has none
    // below it to nudge to: the rebuild leaves those alone.
    std::optional<int64_t> Number() const
    {
        if (!original_)
            return 0;
        if (original_->Type != platform::RegistryType::String)
            return std::nullopt;
        const std::string text = original_->Data.substr(0, original_->Data.find('\0'));
        const std::optional<int64_t> number = text.empty() ? 0 : WholeNumber(text);
        if (number == std::numeric_limits<int64_t>::min())
            return std::nullopt;
        return number;
    }

    void Write(int64_t number)
    {
        SetRegistryString(registry_, RegistryRoot::CurrentUser, WindowMetricsKey, name_, std::to_string(number));
    }

    void Restore()
    {
        if (Read() == original_)
            return;
        if (original_)
            (void)registry_.SetValue(RegistryRoot::CurrentUser, WindowMetricsKey, name_, *original_);
        else
            DeleteRegistryValue(registry_, RegistryRoot::CurrentUser, WindowMetricsKey, name_);
    }

private:
    std::optional<RegistryValue> Read() const
    {
        return registry_.QueryValue(RegistryRoot::CurrentUser, WindowMetricsKey, name_);
    }

    platform::Registry& registry_;
    const char* name_;
    std::optional<RegistryValue> original_;
};

// Shows the progress window for as long as it lives.
class ProgressShown {
public:
    ProgressShown(RebuildProgress& progress, const std::string& label) : progress_(progress) { progress_.Open(label); }
    ~ProgressShown() { progress_.Close(); }
    ProgressShown(const ProgressShown&) = delete;
    ProgressShown& operator=(const ProgressShown&) = delete;

private:
    RebuildProgress& progress_;
};

// An announcement that fails is passed over: the next step runs.
void Announce(platform::ShellNotifier& notifier)
{
    try {
        notifier.WindowMetricsChanged();
    } catch (...) {
    }
}

} // namespace

void RebuildIcons(platform::Registry& registry, platform::ShellNotifier& notifier, RebuildProgress& progress)
{
    const ProgressShown shown(progress, "Please Wait...Rebuilding System Icons");
    StoredMetric depth(registry, ShellIconDepth);
    StoredMetric size(registry, ShellIconSize);

    if (const std::optional<int64_t> number = depth.Number()) {
        progress.LetEventsRun();
        progress.SetBar(0);
        progress.LetEventsRun();
        depth.Write(*number - 1);
        Announce(notifier);
        progress.SetBar(25);
        progress.LetEventsRun();
        depth.Restore();
        Announce(notifier);
        progress.LetEventsRun();
        progress.LetEventsRun();
    }

    if (const std::optional<int64_t> number = size.Number(); number && *number != 0) {
        progress.LetEventsRun();
        progress.LetEventsRun();
        progress.SetBar(50);
        progress.LetEventsRun();
        size.Write(*number - 1);
        Announce(notifier);
        progress.SetBar(75);
        progress.LetEventsRun();
        size.Restore();
        Announce(notifier);
    }
}

} // namespace glimworth::icons
