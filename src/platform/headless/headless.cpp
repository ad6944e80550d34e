/*
 * Sets up a run without window or loudspeaker by installing its services in the engine and keeping
 * handles to those that are steered later. The log listener comes before the services, so that
 * messages from their installation reach the journal too.
 */
#include "platform/headless/headless.h"

#include "platform/headless/memory_display.h"
#include "platform/shared_services.h"
#include "platform/web/install_web.h"

namespace Platform {
namespace {

class JournalLog : public Tracked {
public:
    JournalLog() { Log::MessageReceived().Connect(*this, &JournalLog::Write); }

private:
    void Write(LogLevel level, std::string_view text) {
        _journal.log.Add({level, std::string(text)});
        // Counted apart from the lines, since the log keeps only the latest 2000 and an early
        // error may have been overwritten.
        if (level == LogLevel::Error) ++_journal.errorCount;
    }

    Journal& _journal = Journal::Get();
};

} // namespace

Headless::Headless(const HeadlessSettings& settings) {
    RunState<JournalLog>();
    calendar = Calendar::Install<FrameCalendar>(settings.now, settings.utcOffset);
    audio = AudioOutput::Install<RecordedAudio>();
    Display::Install<MemoryDisplay>(settings.size);
    InstallSharedServices(settings);
    // A cast to a reference throws std::bad_cast if the channel in place is of another class, so
    // the handle is never null.
    channel = dynamic_cast<ChannelStandIn&>(ChannelSdk::Get());
    channel->advertsWait = true;
    device = Device::Install<LocalDevice>(settings.data, settings.language.value_or(SystemLanguage::English));
    device->networkReachable = !settings.offline;
    InstallWeb(settings.data, settings.host, settings.offline);
}

} // namespace Platform
