#pragma once

#include "Bytes.h"

#include <array>
#include <string>

struct FolderEntry {
    std::string name;
    bool folder;
};

// The robot's storage: a folder of this computer served through channels 1 to 9.
// Each operation returns the reply to send (StatoFile, VoceElenco or DatiFile), or nothing.
class FileStore {
public:
    // An empty root means no storage: the root lists as empty and nothing else exists.
    explicit FileStore(std::string root) : root_(std::move(root)) {}

    Bytes open(std::uint8_t mode, const std::string& robotPath);
    Bytes nextEntry(std::uint8_t channel);
    Bytes read(std::uint8_t channel);
    void close(std::uint8_t channel);

private:
    struct Channel {
        bool open = false;
        bool folder = false;
        std::string path;
        std::vector<FolderEntry> entries;
        std::size_t next = 0;
    };

    Channel* channelAt(std::uint8_t channel);
    static bool resolve(const std::string& robotPath, std::vector<std::string>& segments);

    std::string root_;
    std::array<Channel, 9> channels_;
};
