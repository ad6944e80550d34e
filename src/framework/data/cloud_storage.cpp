#include "framework/data/cloud_storage.h"

#include "engine/core/nesting.h"
#include "engine/services/preferences.h"
#include "framework/data/cloud.h"
#include "framework/utilities/date_utilities.h"
#include "framework/utilities/string_map.h"

#include <nlohmann/json.hpp>

namespace Extensions::Ostrovane::Data {
namespace {

/// Written in the order of the wire; read unordered, for an ordered object finds each member by walking the ones
/// before it, and a record of a hundred thousand members would take seconds.
using Json = nlohmann::ordered_json;
using ReadJson = nlohmann::json;

/// One record of the encrypted list.
struct SValue {
    std::string TypeName;
    NullableText Value;
    std::string Name;
};

/// What is wrong with a list, for the log: the first lines, and how many more there were, since a list of a million
/// broken records would otherwise hold up the start for many seconds. It never quotes the text, which holds the
/// player's tokens.
struct Damage {
    static constexpr std::size_t kMaxLines = 20;

    /// `line` makes the line, only when it is one of the first.
    template <class Line>
    void Add(Line&& line) {
        if (lines.size() < kMaxLines) {
            lines.push_back(line());
        } else {
            ++more;
        }
    }
    bool IsEmpty() const { return lines.empty(); }
    void Report() const {
        for (const std::string& line : lines) Log::Error("{}", line);
        if (more > 0) Log::Error("[cloud-storage] and {} more damaged records or values", more);
    }

    std::vector<std::string> lines;
    std::size_t more = 0;
};

struct RecordList {
    std::vector<SValue> records;
    Damage damage;
};

std::optional<SValue> ReadRecord(const ReadJson& entry) {
    if (!entry.is_object()) return std::nullopt;
    const ReadJson type = entry.value("type", ReadJson());
    const ReadJson value = entry.value("value", ReadJson());
    const ReadJson name = entry.value("name", ReadJson());
    if (!name.is_string() || value.is_structured()) return std::nullopt;

    SValue record{.TypeName = type.is_string() ? type.get<std::string>() : "", .Name = name.get<std::string>()};
    if (!value.is_null()) record.Value = value.is_string() ? value.get<std::string>() : value.dump();
    return record;
}

RecordList ReadRecords(const std::string& text) {
    if (text.empty()) return {};
    // Reading a record copies its members, and a copy walks the whole tree.
    const ReadJson entries = IsShallowJson(text) ? ReadJson::parse(text, nullptr, false) : ReadJson();
    if (!entries.is_array()) return {.damage = {.lines = {"[cloud-storage] the saved game is not a list of records"}}};
    RecordList list;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (auto record = ReadRecord(entries[index])) {
            list.records.push_back(std::move(*record));
        } else {
            list.damage.Add([index] {
                return fmt::format("[cloud-storage] skipped record {} of the saved game, which is damaged", index + 1);
            });
        }
    }
    return list;
}

std::string WriteRecords(const std::vector<SValue>& records) {
    Json entries = Json::array();
    for (const SValue& record : records) {
        const Json value = record.Value ? Json(*record.Value) : Json();
        entries.push_back({{"type", record.TypeName}, {"value", value}, {"name", record.Name}});
    }
    return entries.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string StoredText() { return Preferences::Get().GetEncrypted(CloudStorage::STORAGE_KEY).value_or(""); }

/// Never over a text that was kept aside before. The key that holds the copy.
std::string KeepAside(const std::string& text) {
    for (int number = 1;; ++number) {
        std::string key = fmt::format("{}{}", CloudStorage::kDamagedKeyPrefix, number);
        const auto kept = Preferences::Get().GetEncrypted(key);
        if (kept == text) return key;
        if (kept) continue;
        Preferences::Get().SetEncrypted(key, text);
        return key;
    }
}

/// A text that does not parse gives the default. The damage, when something was lost by that.
std::optional<std::string> Restore(CloudBaseVariable& variable, const NullableText& text) {
    if (variable.TryAssign(text)) return std::nullopt;
    variable.ResetToDefault();
    if (!text || text->empty()) return std::nullopt;
    return fmt::format("[cloud-storage] skipped the saved value of {}, which is damaged", variable.Name());
}

/// True when the store holds an empty list, which asks to be filled. The damage is kept aside at once, and reported
/// by the load that fills every variable, which is the one that finds all of it.
bool LoadEncrypted(bool report) {
    const std::string text = StoredText();
    if (text.empty()) {
        Log::Info("[cloud-storage] missing data in the storage");
        return false;
    }
    RecordList list = ReadRecords(text);
    StringMap<NullableText> values;
    for (const SValue& record : list.records) values.try_emplace(record.Name, record.Value);
    for (CloudBaseVariable* variable : Cloud::Variables()) {
        const auto stored = values.find(variable->Name());
        if (stored == values.end()) continue;
        if (auto damage = Restore(*variable, stored->second)) list.damage.Add([&damage] { return *damage; });
    }
    if (list.damage.IsEmpty()) return list.records.empty();

    const std::string copy = KeepAside(text);
    if (!report) return false;
    list.damage.Report();
    Log::Warning("[cloud-storage] a copy of the damaged saved game is kept as {}", copy);
    return false;
}

void SaveEncrypted(std::string_view pattern) {
    std::vector<SValue> records;
    if (!pattern.empty()) {
        records = ReadRecords(StoredText()).records;
        std::erase_if(records, [pattern](const SValue& record) { return record.Name.starts_with(pattern); });
    }
    for (const CloudBaseVariable* variable : Cloud::Variables()) {
        if (!variable->Name().starts_with(pattern)) continue;
        records.push_back({std::string(NameOf(variable->TypeValue())), variable->StringValue(), variable->Name()});
    }
    Preferences::Get().SetEncrypted(CloudStorage::STORAGE_KEY, WriteRecords(records));
}

void LoadPlain(CloudBaseVariable& variable) {
    const Preferences& preferences = Preferences::Get();
    const std::string& key = variable.Name();
    if (auto* date = dynamic_cast<CloudDateTime*>(&variable)) {
        *date = DateUtilities::FromTotalSeconds(preferences.GetInt(key, DateUtilities::NowTimestamp()));
    } else if (auto* number = dynamic_cast<CloudFloat*>(&variable)) {
        *number = preferences.GetFloat(key, *number);
    } else if (preferences.HasKey(key)) {
        if (const auto damage = Restore(variable, preferences.GetString(key))) Log::Error("{}", *damage);
    }
}

void SavePlain(const CloudBaseVariable& variable) {
    Preferences& preferences = Preferences::Get();
    const std::string& key = variable.Name();
    if (const auto* date = dynamic_cast<const CloudDateTime*>(&variable)) {
        preferences.SetInt(key, date->Timestamp());
    } else if (const auto* number = dynamic_cast<const CloudFloat*>(&variable)) {
        preferences.SetFloat(key, *number);
    } else if (const NullableText text = variable.StringValue()) {
        preferences.SetString(key, *text);
    } else {
        preferences.DeleteKey(key);
    }
}

} // namespace

void CloudStorage::Load() {
    Log::Info("[cloud-storage] begin storage load");
    bool wantsSave = true;
    if (UseEncrypted()) {
        wantsSave = LoadEncrypted(_setsComplete);
    } else {
        for (CloudBaseVariable* variable : Cloud::Variables()) LoadPlain(*variable);
    }
    _fullyLoaded = _setsComplete;
    loaded.Emit();

    if (!_fullyLoaded || !wantsSave) return;
    if (!UseEncrypted()) {
        // The preferences take both kinds to the disk together or not at all, so a plain entry is gone only once its
        // record is there; until then a start carries the plain store over again.
        for (const CloudBaseVariable* variable : Cloud::Variables()) Preferences::Get().DeleteKey(variable->Name());
    }
    SetUseEncrypted(true);
    Save();
}

void CloudStorage::Save(std::string_view pattern) {
    if (!_fullyLoaded) return;
    if (pattern.empty()) _saveRequested = false;
    if (UseEncrypted()) {
        SaveEncrypted(pattern);
    } else {
        for (const CloudBaseVariable* variable : Cloud::Variables()) {
            if (variable->Name().starts_with(pattern)) SavePlain(*variable);
        }
    }
    Preferences::Get().Save();
}

bool CloudStorage::UseEncrypted() { return Preferences::Get().GetInt(ENCRYPTED_KEY) == ENCRYPTED_ENABLED; }

void CloudStorage::SetUseEncrypted(bool encrypted) {
    Preferences::Get().SetInt(ENCRYPTED_KEY, encrypted ? ENCRYPTED_ENABLED : ENCRYPTED_DISABLED);
}

} // namespace Extensions::Ostrovane::Data
