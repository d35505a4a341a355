#pragma once

#include "Bytes.h"

#include <array>
#include <string>

struct FolderEntry {
    std::string name;
    std::uint8_t kind; // 2 a folder, 1 a file; an invented entry may carry any kind
};

// The robot's storage: a folder of this computer served through channels 1 to 9, plus invented entries
// (names no file can have, such as "../x", for a robot that lies about its files).
// Each operation returns the reply to send (StatoFile, VoceElenco or DatiFile), or nothing.
class FileStore {
public:
    // An empty root means no storage: the root lists as empty and nothing else exists.
    explicit FileStore(std::string root) : root_(std::move(root)) {}

    Bytes open(std::uint8_t mode, const std::string& robotPath);
    Bytes nextEntry(std::uint8_t channel);
    Bytes read(std::uint8_t channel);
    void close(std::uint8_t channel);

    // Lists `entry` in the folder robotFolder, after its real entries. Unless it is a folder (kind 2), the
    // path the program forms for it (the folder, "/" and the name; the name alone in the root) opens as a
    // file holding the name and a line feed. False when robotFolder can't be a path.
    bool invent(const std::string& robotFolder, const FolderEntry& entry);

private:
    struct Channel {
        bool open = false;
        bool folder = false;
        std::string path;
        bool invented = false; // then content holds the file
        Bytes content;
        std::vector<FolderEntry> entries;
        std::size_t next = 0;
    };
    struct InventedEntry {
        std::vector<std::string> folder;
        FolderEntry entry;
    };

    Channel* channelAt(std::uint8_t channel);
    static bool resolve(std::vector<std::string> base, const std::string& robotPath,
                        std::vector<std::string>& segments);
    bool openFolder(const std::vector<std::string>& segments, Channel& channel) const;
    bool openFile(const std::vector<std::string>& base, const std::string& robotPath,
                  const std::vector<std::string>& segments, Channel& channel) const;

    std::string root_;
    std::array<Channel, 9> channels_;
    std::vector<InventedEntry> invented_;
    // The folder opened last for listing, from the root: a bare name the program sends is looked up there
    // first, since it names a folder it has just shown.
    std::vector<std::string> listed_;
};
