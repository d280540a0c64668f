#pragma once

#include "runtime/storage/Disk.h"
#include "runtime/storage/File.h"

namespace qm {

/// While it exists, the disk fails from its `firstFailure`th change on (counted from 0), for
/// `failures` changes. A failing write leaves half of its bytes behind, as a full disk would.
class FailingDisk : public Disk {
public:
    explicit FailingDisk(int firstFailure = 0, int failures = 1'000'000)
        : _first(firstFailure), _end(firstFailure + failures) {
        use(this);
    }
    ~FailingDisk() override { use(nullptr); }

    bool hasFailed() const { return _count > _first; }

    void write(const QString& path, const QByteArray& bytes) override {
        Disk::write(path, failsNow() ? bytes.first(bytes.size() / 2) : bytes);
        step(path);
    }
    void append(const QString& path, const QByteArray& bytes) override {
        step(path);
        Disk::append(path, bytes);
    }
    void rename(const QString& from, const QString& to) override {
        step(to);
        Disk::rename(from, to);
    }
    void remove(const QString& path) override {
        step(path);
        Disk::remove(path);
    }
    void createFolder(const QString& path) override {
        step(path);
        Disk::createFolder(path);
    }

private:
    bool failsNow() const { return _count >= _first && _count < _end; }

    void step(const QString& path) {
        const bool fails = failsNow();
        ++_count;
        if (fails)
            throw FileError(path + ": No space left on device");
    }

    int _first;
    int _end;
    int _count = 0;
};

} // namespace qm
