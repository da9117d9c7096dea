// The library's one export: announces the plugin and registers its classes.
#include <algorithm>
#include <memory>

#include "platform/platform.h"
#include "plugin/runtime/class_info.h"
#include "plugin/runtime/host_state.h"

namespace qlx::plugin {
namespace {

constexpr double kDateFlagsSince = 2020.02;
constexpr double kPlainPictureFlagsSince = 2010.029;
constexpr std::size_t kDataAlignment = 16;

std::uint32_t ClassRecordVersion() {
    struct Step {
        double since;
        std::uint32_t version;
    };
    constexpr Step kSteps[] = {{2013.04, 13}, {2013.03, 12}, {2013.0, 11}, {2012.0, 10}};
    constexpr std::uint32_t kOldestVersion = 9;
    for (const Step& step : kSteps) {
        if (HostVersion >= step.since) return step.version;
    }
    return kOldestVersion;
}

/// Only the flag words of methods ever have the bits that depend on the host.
std::uint64_t FixClassFlags(std::uint64_t flags) {
    constexpr std::uint64_t kDateMask = 0x708;
    if (HostVersion < kDateFlagsSince && (flags & kDateMask) == kDateFlags) {
        flags = (flags & ~std::uint64_t{kDateFlags}) | kPlainFlags;
    }
    if (flags & kPictureFlags) {
        flags &= ~std::uint64_t{kPictureFlags};
        if (HostVersion >= kPlainPictureFlagsSince) flags |= kPlainFlags;
    }
    return flags;
}

/// The methods that this host can declare; those that older hosts lack stand last.
std::vector<MethodRecord> methodsForHost(std::vector<DeclaredMethod> declared) {
    std::ranges::stable_sort(declared, {},
                             [](const DeclaredMethod& m) { return std::pair(m.sinceHostVersion, m.isLast); });
    std::vector<MethodRecord> records;
    for (const auto& [record, since, isLast] : declared) {
        if (since > 0 && !(HostVersion >= since)) break;
        records.push_back(record);
        records.back().flags = FixClassFlags(record.flags);
    }
    return records;
}

template <class Record>
RecordTable<Record> tableOf(std::vector<Record>& records) {
    return {records.empty() ? nullptr : records.data(), records.size()};
}

void RegisterClassRecord(ClassInfo& info) {
    info.registeredMethods = methodsForHost(info.methods);
    info.registeredSharedMethods = methodsForHost(info.sharedMethods);

    ClassRecord& record = info.record = {};
    record.version = ClassRecordVersion();
    record.name = info.name;
    record.superName = info.superName;
    record.dataSize = (info.dataSize + kDataAlignment - 1) / kDataAlignment * kDataAlignment;
    record.constructor = info.constructorTag ? info.construct : nullptr;
    record.destructor = info.dataSize > 0 && !info.hasDestructorMethod ? info.destroy : nullptr;
    record.properties = tableOf(info.properties);
    record.methods = tableOf(info.registeredMethods);
    record.constants = tableOf(info.constants);
    record.flags = kPlainFlags;
    record.sharedProperties = tableOf(info.sharedProperties);
    record.sharedMethods = tableOf(info.registeredSharedMethods);
    host.registerClass(&record);
}

void PluginEntry() {
    HostClass::declareAll();
    for (ClassInfo& info : classList()) RegisterClassRecord(info);
}

/// Makes a table of atomics anew, as atomics cannot be assigned.
template <class Table>
void renew(Table& table) {
    std::destroy_at(&table);
    std::construct_at(&table);
}

/// Nothing that was learnt from an earlier host, or set by its program, carries over.
void connect(Resolver resolver) {
    hostResolver = resolver;
    renew(host);
    renew(hostState);
    Debugging = false;
    setScaleFactor(1);
    HostVersion = host.getVersion();
}

}  // namespace
}  // namespace qlx::plugin

extern "C" QUELPLOT_EXPORT void REALPluginMain(qlx::plugin::Resolver resolver) noexcept {
    using namespace qlx::plugin;
    connect(resolver);
    if (!resolver) return;
    host.registerPluginVersion(ClassRecordVersion());
    try {
        PluginEntry();
    } catch (const std::exception& exception) {
        // No program runs yet that could receive an exception.
        DebugMessage("Start-up failed:", {exception.what()});
    } catch (...) {
        DebugMessage("Start-up failed.", {});
    }
}
