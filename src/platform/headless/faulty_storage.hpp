#pragma once

#include <map>
#include <set>

#include "platform/disk_files.hpp"
#include "platform/keychain.hpp"

namespace slots::platform {

/// Breaks changes to the files and the keychain, which are counted together. To break each step of a save in
/// turn, try n = 1, 2, ... until `struck()` stays false.
class StorageFaults {
public:
    /// The nth change from now, counted from 1, throws `FileError`; the later ones work.
    void failAt(int n) { arm(Kind::failOnce, n); }
    /// The nth change and all later ones throw `FileError`, as on a full disk.
    void failFrom(int n) { arm(Kind::failAlways, n); }
    /// The power goes before the nth change: it and all later ones are lost without a word.
    void cutOffAt(int n) { arm(Kind::cutOff, n); }
    void clear() { arm(Kind::none, 0); }

    /// Whether the fault has hit a change since it was set.
    bool struck() const { return kind_ != Kind::none && changes_ >= strikesAt_; }
    /// How many changes have been tried in all.
    int changes() const { return changes_; }

    /// Counts a change, and throws or says whether it takes place.
    bool admit();

private:
    enum class Kind { none, failOnce, failAlways, cutOff };

    void arm(Kind kind, int n) {
        kind_ = kind;
        strikesAt_ = changes_ + n;
    }

    Kind kind_ = Kind::none;
    int changes_ = 0;
    int strikesAt_ = 0;
};

class FaultyFiles : public DiskFiles {
public:
    FaultyFiles(std::filesystem::path dataFolder, std::filesystem::path resources, StorageFaults& faults)
        : DiskFiles(std::move(dataFolder), std::move(resources), Flush::no), faults_(faults) {}

    /// Reading a file with one of these relative paths throws `FileError`.
    std::set<std::string> unreadable;
    std::set<std::string> excludedFromBackup;

    std::optional<std::string> read(const FilePath& file) const override;
    void write(const FilePath& file, std::string_view content) override;
    void rename(const FilePath& from, const FilePath& to) override;
    void remove(const FilePath& file) override;
    void makeFolder(const FilePath& folder) override;
    void excludeFromBackup(const FilePath& file) override { excludedFromBackup.insert(file.path); }

private:
    StorageFaults& faults_;
};

class MemoryKeychain : public Keychain {
public:
    explicit MemoryKeychain(StorageFaults& faults) : faults_(faults) {}

    /// By service, then key.
    std::map<std::pair<std::string, std::string>, std::string> entries;

    std::optional<std::string> read(const std::string& key, const std::string& service) const override;
    void save(const std::string& key, const std::string& text, const std::string& service) override;
    void remove(const std::string& key, const std::string& service) override;

private:
    StorageFaults& faults_;
};

}  // namespace slots::platform
