#include "tests/support/faulty_files.h"

#include <map>
#include <mutex>

#include "platform/base/host_files.h"
#include "platform/base/own_file_names.h"
#include "platform/base/paths.h"

namespace kestrane::test {
namespace {

using platform::FsResult;
using platform::HostFiles;
using platform::SystemFiles;

class FaultyFiles : public HostFiles {
  public:
    WriteFault fault;
    WriteWatch watch;

    FsResult MakeTemp(const std::string& target, platform::TempFile& made) override {
        if (watch) {
            const std::lock_guard<std::mutex> lock(serial_);
            watch(target);
        }
        if (const int e = Ask(WriteStep::Create, 0)) return FsResult::Failure(e);
        const FsResult result = SystemFiles().MakeTemp(target, made);
        if (result.Done()) Track(made);
        return result;
    }
    FsResult Write(int fd, std::string_view bytes, int64_t& written) override {
        return Put(fd, bytes, written, WriteStep::Write);
    }
    FsResult WriteLast(int fd, std::string_view bytes, int64_t& written) override {
        return Put(fd, bytes, written, WriteStep::Flush);
    }
    FsResult WriteAt(int fd, std::string_view bytes, int64_t offset) override {
        if (const int e = Ask(WriteStep::Write, 0)) return FsResult::Failure(e);
        return SystemFiles().WriteAt(fd, bytes, offset);
    }
    FsResult Sync(int fd) override {
        if (const int e = Ask(WriteStep::Sync, WrittenTo(fd))) return FsResult::Failure(e);
        return SystemFiles().Sync(fd);
    }
    FsResult SyncFile(const std::string& path) override {
        if (const int e = Ask(WriteStep::Sync, WrittenTo(path))) return FsResult::Failure(e);
        return SystemFiles().SyncFile(path);
    }
    FsResult Close(int fd) override {
        const int64_t written = WrittenTo(fd);
        {
            const std::lock_guard<std::mutex> lock(serial_);
            paths_.erase(fd);
        }
        if (const int e = Ask(WriteStep::Close, written)) {
            SystemFiles().Close(fd);
            return FsResult::Failure(e);
        }
        return SystemFiles().Close(fd);
    }
    FsResult SyncFolder(const std::string& folder) override {
        if (const int e = Ask(WriteStep::SyncFolder, 0)) return FsResult::Failure(e);
        return SystemFiles().SyncFolder(folder);
    }
    FsResult Rename(const std::string& from, const std::string& to) override {
        if (const int e = Ask(WriteStep::Rename, WrittenTo(from))) return FsResult::Failure(e);
        return SystemFiles().Rename(from, to);
    }
    FsResult RenameNoReplace(const std::string& from, const std::string& to) override {
        if (const int e = Ask(WriteStep::Exchange, 0)) return platform::RenameFlagsAnswer(e);
        return SystemFiles().RenameNoReplace(from, to);
    }
    FsResult SetAside(const std::string& target, const std::string& kept) override {
        if (const int e = Ask(WriteStep::SetAside, 0)) return FsResult::Failure(e);
        return SystemFiles().SetAside(target, kept);
    }
    FsResult Swap(const std::string& from, const std::string& to, bool& swapped) override {
        swapped = false;
        const int64_t written = WrittenTo(from);
        if (const int e = Ask(WriteStep::Exchange, written)) return platform::SwapAnswer(e);
        if (const int e = Ask(WriteStep::Rename, written)) return FsResult::Failure(e);
        return SystemFiles().Swap(from, to, swapped);
    }
    FsResult Link(const std::string& from, const std::string& to) override {
        if (const int e = Ask(WriteStep::Link, 0)) return platform::LinkAnswer(e);
        return SystemFiles().Link(from, to);
    }
    FsResult Remove(int folderFd, const std::string& name) override {
        if (const int e = Ask(WriteStep::Remove, 0)) return FsResult::Failure(e);
        return SystemFiles().Remove(folderFd, name);
    }
    FsResult MakeFolder(const std::string& path) override {
        if (const int e = Ask(WriteStep::MakeFolder, 0)) return FsResult::Failure(e);
        return SystemFiles().MakeFolder(path);
    }
    FsResult Lock(int fd, platform::LockKind kind) override {
        if (kind != platform::LockKind::Unlock) {
            if (const int e = Ask(WriteStep::Lock, 0)) return platform::LockAnswer(e);
        }
        return SystemFiles().Lock(fd, kind);
    }

  private:
    int Ask(WriteStep step, int64_t written) {
        const std::lock_guard<std::mutex> lock(serial_);
        return fault ? fault(step, written) : 0;
    }

    FsResult Put(int fd, std::string_view bytes, int64_t& written, WriteStep step) {
        FsResult result;
        if (const int e = Ask(step, written)) {
            SystemFiles().Write(fd, bytes.substr(0, bytes.size() / 2), written);
            result = FsResult::Failure(e);
        } else {
            result = SystemFiles().Write(fd, bytes, written);
        }
        const std::lock_guard<std::mutex> lock(serial_);
        const auto it = paths_.find(fd);
        if (it != paths_.end()) written_[it->second] = written;
        return result;
    }

    void Track(const platform::TempFile& made) {
        const std::lock_guard<std::mutex> lock(serial_);
        paths_[made.fd] = made.path;
        written_[made.path] = 0;
    }
    int64_t WrittenTo(int fd) {
        const std::lock_guard<std::mutex> lock(serial_);
        const auto it = paths_.find(fd);
        return it == paths_.end() ? 0 : written_[it->second];
    }
    int64_t WrittenTo(const std::string& path) {
        const std::lock_guard<std::mutex> lock(serial_);
        const auto it = written_.find(path);
        return it == written_.end() ? 0 : it->second;
    }

    std::mutex serial_;
    std::map<int, std::string> paths_;        // open temporary files
    std::map<std::string, int64_t> written_;  // bytes each temporary file has taken
};

FaultyFiles& Faulty() {
    static FaultyFiles files;
    return files;
}

void Install() {
    FaultyFiles& files = Faulty();
    platform::UseHostFilesForTest(files.fault || files.watch ? &files : nullptr);
}

}  // namespace

void SetWriteFaultForTest(WriteFault fault) {
    Faulty().fault = std::move(fault);
    Install();
}

void SetWriteWatchForTest(WriteWatch watch) {
    Faulty().watch = std::move(watch);
    Install();
}

void ResetFaultyFiles() {
    Faulty().fault = nullptr;
    Faulty().watch = nullptr;
    platform::UseHostFilesForTest(nullptr);
}

}  // namespace kestrane::test
