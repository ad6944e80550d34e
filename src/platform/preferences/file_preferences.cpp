#include "platform/preferences/file_preferences.h"

#include "engine/core/nesting.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace Platform {
namespace {

using Json = nlohmann::json;

// The file is this line, the checksum of the rest, and a CBOR pair: the plain entries and the sealed ones.
constexpr std::string_view kSignature = "Shardvane preferences 1\n";

std::string Pack(const Json& json) {
    std::string bytes;
    Json::to_cbor(json, bytes);
    return bytes;
}

/// Stops a reading of CBOR where its arrays and maps nest too deep, or where it holds more values than any file of
/// the game: the reading that builds the tree takes stack at every level, and a tree of a million entries would take
/// most of a second to read and as long again at every save, which writes each entry back.
class ShapeCheck final : public nlohmann::json_sax<Json> {
public:
    /// The game's own files hold a few hundred entries, one for each day on which a daily bonus was claimed among
    /// them; a key and its value are two values.
    static constexpr std::size_t kMostValues = 50000;

    bool null() override { return Count(); }
    bool boolean(bool /*value*/) override { return Count(); }
    bool number_integer(number_integer_t /*value*/) override { return Count(); }
    bool number_unsigned(number_unsigned_t /*value*/) override { return Count(); }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return Count(); }
    bool string(string_t& /*value*/) override { return Count(); }
    bool binary(binary_t& /*value*/) override { return Count(); }
    bool start_object(std::size_t /*size*/) override { return Count() && ++_depth <= Engine::kMaxNesting; }
    bool key(string_t& /*value*/) override { return Count(); }
    bool end_object() override { return --_depth, true; }
    bool start_array(std::size_t /*size*/) override { return Count() && ++_depth <= Engine::kMaxNesting; }
    bool end_array() override { return --_depth, true; }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*failure*/) override {
        return false;
    }

private:
    bool Count() { return ++_values <= kMostValues; }

    std::size_t _depth = 0;
    std::size_t _values = 0;
};

/// Nothing when the bytes are not one whole CBOR value, or one that nests too deep or holds too much.
std::optional<Json> Unpack(std::string_view bytes) {
    ShapeCheck check;
    if (!Json::sax_parse(bytes, &check, Json::input_format_t::cbor)) return std::nullopt;
    Json json = Json::from_cbor(bytes, true, false);
    return json.is_discarded() ? std::nullopt : std::optional(std::move(json));
}

Json Blob(std::string_view bytes) { return Json::binary({bytes.begin(), bytes.end()}); }
std::string BytesOf(const Json& blob) { return {blob.get_binary().begin(), blob.get_binary().end()}; }

/// The number, when it is a whole number within the range of the entries that the file holds.
std::optional<int> WholeNumber(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number <= std::numeric_limits<int>::max() ? std::optional(static_cast<int>(number)) : std::nullopt;
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.get<std::int64_t>();
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return fits ? std::optional(static_cast<int>(number)) : std::nullopt;
}

/// The plain entries and the sealed ones, as they stand in the file: nothing unless the pair is two runs of bytes.
std::optional<std::pair<std::string, std::string>> UnpackPair(std::string_view payload) {
    const std::optional<Json> pair = Unpack(payload);
    if (!pair || !pair->is_array() || pair->size() != 2 || !(*pair)[0].is_binary() || !(*pair)[1].is_binary()) {
        return std::nullopt;
    }
    return std::pair(BytesOf((*pair)[0]), BytesOf((*pair)[1]));
}

std::string Frame(std::string_view payload) { return fmt::format("{}{}{}", kSignature, Checksum(payload), payload); }

std::optional<std::string_view> Unframe(std::string_view file) {
    const std::string_view payload = file.substr(std::min(file.size(), Frame("").size()));
    return Frame(payload) == file ? std::optional(payload) : std::nullopt;
}

} // namespace

FilePreferences::FilePreferences(const std::filesystem::path& dataFolder) : _file(dataFolder / kFileName) { Load(); }

int FilePreferences::GetInt(std::string_view key, int fallback) const {
    return _plain.Get<int>(key).value_or(fallback);
}

float FilePreferences::GetFloat(std::string_view key, float fallback) const {
    return _plain.Get<float>(key).value_or(fallback);
}

std::string FilePreferences::GetString(std::string_view key, std::string_view fallback) const {
    return _plain.Get<std::string>(key).value_or(std::string(fallback));
}

void FilePreferences::SetInt(std::string_view key, int value) { _plain.Change(key, value); }
void FilePreferences::SetFloat(std::string_view key, float value) { _plain.Change(key, value); }
void FilePreferences::SetString(std::string_view key, std::string_view value) {
    _plain.Change(key, std::string(value));
}

bool FilePreferences::HasKey(std::string_view key) const { return _plain.Find(key) != nullptr; }
void FilePreferences::DeleteKey(std::string_view key) { _plain.Change(key, std::nullopt); }

void FilePreferences::OpenEncrypted(std::string_view password, std::string_view salt) {
    _cipher.emplace(password, salt);
    while (!_sealed.empty()) {
        const auto opened = _cipher->Open(_sealed);
        if (auto entries = opened ? Decode(*opened) : std::nullopt) {
            _encrypted.saved = std::move(*entries);
            return;
        }
        _file.Reject(opened ? "it is damaged" : "the password does not open it");
        Load();
    }
}

std::optional<std::string> FilePreferences::GetEncrypted(std::string_view key) const {
    RequireOpen();
    return _encrypted.Get<std::string>(key);
}

void FilePreferences::SetEncrypted(std::string_view key, std::string_view value) {
    RequireOpen();
    _encrypted.Change(key, std::string(value));
}

void FilePreferences::Save() {
    if (_plain.changes.empty() && _encrypted.changes.empty()) return;

    Entries plain = _plain.Merged();
    Entries encrypted = _encrypted.Merged();
    std::string sealed = _encrypted.changes.empty() ? _sealed : _cipher->Seal(Encode(encrypted));
    const std::string contents = Frame(Pack(Json::array({Blob(Encode(plain)), Blob(sealed)})));
    // A plain entry may be deleted because it held a secret, which the last good copy still holds.
    const bool forgets = std::ranges::any_of(_plain.changes, [](const auto& change) { return !change.second; });
    if (!(forgets ? _file.WriteOverEveryCopy(contents) : _file.Write(contents))) return;

    _plain = {.saved = std::move(plain)};
    _encrypted = {.saved = std::move(encrypted)};
    _sealed = std::move(sealed);
}

void FilePreferences::Load() {
    _plain.saved.clear();
    _encrypted.saved.clear();
    _sealed.clear();
    while (const auto contents = _file.Read()) {
        // A file that its checksum vouches for may still have been written by hand.
        const auto payload = Unframe(*contents);
        const auto pair = payload ? UnpackPair(*payload) : std::nullopt;
        if (auto plain = pair ? Decode(pair->first) : std::nullopt) {
            _plain.saved = std::move(*plain);
            _sealed = pair->second;
            return;
        }
        _file.Reject("it is damaged");
    }
}

void FilePreferences::RequireOpen() const {
    if (!_cipher) throw std::logic_error("the encrypted preferences have not been opened");
}

std::string FilePreferences::Encode(const Entries& entries) {
    Json json = Json::object();
    for (const auto& [key, value] : entries) {
        json[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    return Pack(json);
}

std::optional<FilePreferences::Entries> FilePreferences::Decode(std::string_view bytes) {
    const std::optional<Json> json = Unpack(bytes);
    if (!json || !json->is_object()) return std::nullopt;
    Entries entries;
    for (const auto& [key, value] : json->items()) {
        if (value.is_string()) {
            entries.emplace(key, value.get<std::string>());
        } else if (value.is_number_float()) {
            entries.emplace(key, value.get<float>());
        } else if (const auto number = WholeNumber(value)) {
            entries.emplace(key, *number);
        } else {
            return std::nullopt;
        }
    }
    return entries;
}

const FilePreferences::Value* FilePreferences::Section::Find(std::string_view key) const {
    if (const auto change = changes.find(key); change != changes.end()) {
        return change->second ? &*change->second : nullptr;
    }
    const auto entry = saved.find(key);
    return entry == saved.end() ? nullptr : &entry->second;
}

template <class T>
std::optional<T> FilePreferences::Section::Get(std::string_view key) const {
    const T* value = std::get_if<T>(Find(key));
    return value ? std::optional(*value) : std::nullopt;
}

void FilePreferences::Section::Change(std::string_view key, std::optional<Value> value) {
    const auto entry = saved.find(key);
    if (entry == saved.end() ? !value : entry->second == value) {
        changes.erase(std::string(key));
    } else {
        changes.insert_or_assign(std::string(key), std::move(value));
    }
}

FilePreferences::Entries FilePreferences::Section::Merged() const {
    Entries merged = saved;
    for (const auto& [key, value] : changes) {
        if (value) {
            merged.insert_or_assign(key, *value);
        } else {
            merged.erase(key);
        }
    }
    return merged;
}

} // namespace Platform
