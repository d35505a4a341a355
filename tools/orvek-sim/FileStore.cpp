/*
 * Serves the robot's file commands from a folder of this computer plus invented entries, replying
 * with StatoFile, VoceElenco or DatiFile messages. open resolves the program's path against the
 * folder listed last and then the root, and fills a free one of nine channel slots. For a folder,
 * open takes a sorted snapshot of its entries. nextEntry walks that snapshot, read sends a file
 * whole, and close empties the slot. listed_ carries state from one open to the next.
 */
#include "FileStore.h"

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>

namespace {

constexpr std::uint8_t StatoFile = 0x2A;
constexpr std::uint8_t DatiFile = 0x2D;
constexpr std::uint8_t VoceElenco = 0x2F;

constexpr std::uint8_t StatusOk = 0x00;
constexpr std::uint8_t StatusCannotOpen = 0x02;
constexpr std::uint8_t StatusBadChannel = 0x03;
constexpr std::uint8_t StatusEndOfListing = 0xFF;

constexpr std::uint8_t ModeFolder = 0x10;
constexpr std::uint8_t ModeFile = 0x01;

constexpr std::uint8_t KindFile = 1;
constexpr std::uint8_t KindFolder = 2;

constexpr std::size_t MaxFileSize = 0xFFFF;

// Every status reply is three bytes. Failed opens use channel 0, since no slot was taken.
Bytes status(std::uint8_t channel, std::uint8_t value) {
    return {StatoFile, channel, value};
}

bool isFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// DatiFile carries the length in two bytes, so a bigger file can't be sent.
bool isSendableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           static_cast<std::size_t>(info.st_size) <= MaxFileSize;
}

// Sorted by name, so a listing comes out the same on every run.
bool listFolder(const std::string& path, std::vector<FolderEntry>& entries) {
    DIR* dir = ::opendir(path.c_str());
    if (!dir) return false;
    std::vector<FolderEntry> found;
    while (const dirent* item = ::readdir(dir)) {
        const std::string name = item->d_name;
        // VoceElenco carries the name's length in one byte.
        if (name == "." || name == ".." || name.size() > 255) continue;
        // Anything stat does not report as a folder, a dangling link included, is listed as a
        // file.
        found.push_back({name, isFolder(path + "/" + name) ? KindFolder : KindFile});
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    entries.insert(entries.end(), found.begin(), found.end());
    return true;
}

std::string joined(const std::vector<std::string>& segments) {
    std::string path;
    for (const std::string& segment : segments)
        path += (path.empty() ? "" : "/") + segment;
    return path;
}

bool readWholeFile(const std::string& path, Bytes& content) {
    if (!isSendableFile(path)) return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    // Reads up to one byte past the limit, so a file that grew beyond 65535 bytes since the stat
    // shows up as got exceeding MaxFileSize.
    content.assign(MaxFileSize + 1, 0);
    const std::size_t got = std::fread(content.data(), 1, content.size(), file);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    // The file may have grown since the stat.
    if (failed || got > MaxFileSize) return false;
    content.resize(got);
    return true;
}

} // namespace

bool FileStore::resolve(std::vector<std::string> base, const std::string& robotPath,
                        std::vector<std::string>& segments) {
    // ".." never leaves the root.
    segments = std::move(base);
    std::string segment;
    // Runs one step past the end with a virtual '/', so the last segment is flushed. From base {},
    // "a/../b" gives {"b"} and "../../x" gives {"x"}.
    for (std::size_t i = 0; i <= robotPath.size(); ++i) {
        const char c = i < robotPath.size() ? robotPath[i] : '/';
        // A NUL anywhere fails the whole path.
        if (c == '\0') return false;
        if (c != '/' && c != '\\') {
            segment += c;
            continue;
        }
        if (segment == "..") {
            if (!segments.empty()) segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        segment.clear();
    }
    return true;
}

FileStore::Channel* FileStore::channelAt(std::uint8_t channel) {
    // Channels are numbered 1 to 9 on the wire and stored at index 0 to 8. Channel 0, numbers
    // above 9 and closed slots give null.
    if (channel < 1 || channel > channels_.size() || !channels_[channel - 1].open) return nullptr;
    return &channels_[channel - 1];
}

bool FileStore::openFolder(const std::vector<std::string>& segments, Channel& channel) const {
    bool found = segments.empty(); // the root is there even without storage
    if (!root_.empty()) {
        channel.path = root_ + (segments.empty() ? "" : "/" + joined(segments));
        // listFolder is evaluated before "|| found", so it still runs, and fills entries, when the
        // root already counts as found.
        found = listFolder(channel.path, channel.entries) || found;
    }
    for (const InventedEntry& invented : invented_) {
        if (invented.folder != segments) continue;
        channel.entries.push_back(invented.entry);
        found = true;
    }
    return found;
}

bool FileStore::openFile(const std::vector<std::string>& base, const std::string& robotPath,
                         const std::vector<std::string>& segments, Channel& channel) const {
    // An invented name is matched as sent: resolving "../x" would make it another file.
    const std::string sent = (base.empty() ? "" : joined(base) + "/") + robotPath;
    for (const InventedEntry& invented : invented_) {
        if (invented.entry.kind == KindFolder) continue;
        const std::string folder = joined(invented.folder);
        if (sent != (folder.empty() ? "" : folder + "/") + invented.entry.name) continue;
        channel.invented = true;
        // An invented file's content is its name followed by a line feed.
        channel.content.assign(invented.entry.name.begin(), invented.entry.name.end());
        channel.content.push_back('\n');
        return true;
    }
    // Empty segments name the root itself, which never opens as a file.
    if (root_.empty() || segments.empty()) return false;
    channel.path = root_ + "/" + joined(segments);
    return isSendableFile(channel.path);
}

namespace {

// "foto" or "foto/a.jpg", not "", "../mmc" or "/x": a name the program took from the folder it shows.
bool beginsWithName(const std::string& robotPath) {
    const std::string first = robotPath.substr(0, robotPath.find_first_of("/\\"));
    return !first.empty() && first != "." && first != "..";
}

} // namespace

Bytes FileStore::open(std::uint8_t mode, const std::string& robotPath) {
    const auto free =
        std::find_if(channels_.begin(), channels_.end(), [](const Channel& c) { return !c.open; });
    if (free == channels_.end() || (mode != ModeFolder && mode != ModeFile))
        return status(0, StatusCannotOpen);
    const auto number = static_cast<std::uint8_t>(free - channels_.begin() + 1);
    const bool folder = mode == ModeFolder;

    // The program sends a folder's bare name, and a file under the name of the folder that lists it; so a
    // name is looked up in the folder listed last (a file in the one that holds it), then from the root.
    std::vector<std::string> near = listed_;
    // A file is looked up from the parent of the listed folder, because the program prefixes the
    // folder name. With listed {"a","foto"} and path "foto/x.jpg", the lookup gives
    // {"a","foto","x.jpg"}.
    if (!folder && !near.empty()) near.pop_back();
    std::vector<std::vector<std::string>> bases;
    if (beginsWithName(robotPath) && !near.empty()) bases.push_back(near);
    bases.emplace_back();
    for (const std::vector<std::string>& base : bases) {
        std::vector<std::string> segments;
        // A path that cannot resolve fails at once, without trying the root.
        if (!resolve(base, robotPath, segments)) return status(0, StatusCannotOpen);
        Channel channel;
        channel.open = true;
        channel.folder = folder;
        if (folder ? !openFolder(segments, channel) : !openFile(base, robotPath, segments, channel)) continue;
        *free = channel;
        // Only a successful folder open moves listed_; file opens leave it as it was.
        if (folder) listed_ = segments;
        return status(number, StatusOk);
    }
    return status(0, StatusCannotOpen);
}

bool FileStore::invent(const std::string& robotFolder, const FolderEntry& entry) {
    std::vector<std::string> folder;
    // The folder is resolved from the root the same way open resolves paths, so "foto/" and "foto"
    // name the same folder.
    if (!resolve({}, robotFolder, folder)) return false;
    invented_.push_back({folder, entry});
    return true;
}

Bytes FileStore::nextEntry(std::uint8_t number) {
    Channel* channel = channelAt(number);
    if (!channel || !channel->folder) return status(number, StatusBadChannel);
    if (channel->next >= channel->entries.size()) return status(number, StatusEndOfListing);
    const FolderEntry& entry = channel->entries[channel->next++];
    // Channel, kind and name length follow the message byte, then the name and a zero byte. Names
    // over 255 bytes were already dropped by listFolder.
    Bytes reply = {VoceElenco, number, entry.kind, static_cast<std::uint8_t>(entry.name.size())};
    reply.insert(reply.end(), entry.name.begin(), entry.name.end());
    reply.push_back(0x00);
    return reply;
}

Bytes FileStore::read(std::uint8_t number) {
    Channel* channel = channelAt(number);
    if (!channel || channel->folder) return status(number, StatusBadChannel);
    Bytes content = channel->content;
    // A real file is read again at each read, so each read returns the whole file. A file that
    // vanished or outgrew the limit since the open gives StatusCannotOpen.
    if (!channel->invented && !readWholeFile(channel->path, content)) return status(number, StatusCannotOpen);
    Bytes reply = {DatiFile, number, static_cast<std::uint8_t>(content.size() & 0xFF),
                   static_cast<std::uint8_t>(content.size() >> 8)};
    reply.insert(reply.end(), content.begin(), content.end());
    reply.push_back(0x00);
    return reply;
}

void FileStore::close(std::uint8_t number) {
    // Resetting to a fresh Channel frees the slot. An unknown or already closed channel is
    // ignored.
    if (Channel* channel = channelAt(number)) *channel = Channel();
}
