// The settings store's cost: loading and checking a file (the usual one, the
// largest the game writes, and one filled up to both caps with values the
// game does not use), refusing an 11 MB file, and saving one counted game;
// each next to QSettings doing the same on the same file (QSettings keeps a
// parsed file in a cache of its own between objects, which its load
// figures include).
//   <build>/bench/quinarelle-store-bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include "game/GameSession.h"
#include "persistence/SettingsFile.h"
#include "persistence/SettingsStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

// The usual file after a first start.
QString UsualFile() {
    static const QString path = [] {
        const QString file = Folder().filePath("usual.conf");
        quinarelle::GameSession session;
        SettingsStore(file).Load(session);
        return file;
    }();
    return path;
}

// Five names of the longest kind, each unit at its widest.
QString LargestFile() {
    static const QString path = [] {
        const QString file = Folder().filePath("largest.conf");
        SettingsStore store(file);
        quinarelle::GameSession session;
        store.Load(session);
        QString name;
        for (int i = 0; i < SettingsFile::kLongestName; ++i)
            name += (i % 2 == 0) ? QChar(u'\x1f') : QChar(u'A');
        std::vector<SettingsStore::Value> names;
        for (int r = 1; r <= 5; ++r)
            names.push_back(SettingsStore::String(QStringLiteral("Player%1").arg(r), name));
        store.Write(names);
        return file;
    }();
    return path;
}

// The usual values, then short values the game does not use up to the
// line cap, and a long one up to the size cap.
QString CapFile() {
    static const QString path = [] {
        const QString file = Folder().filePath("cap.conf");
        QFile::copy(UsualFile(), file);
        QFile out(file);
        out.open(QIODevice::Append);
        qint64 size = out.size();
        for (int i = 0; i < SettingsFile::kMaxLines - 21; ++i)
            size += out.write("Extra" + QByteArray::number(i) + "=v\n");
        out.write("Long=" + QByteArray(SettingsFile::kMaxFileSize - size - 6, 'x') + "\n");
        return file;
    }();
    return path;
}

// Valid lines up to 11 MB: refused by its size alone.
QString OversizedFile() {
    static const QString path = [] {
        const QString file = Folder().filePath("oversized.conf");
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write("[General]\n");
        for (int i = 0; out.size() < 11 * 1000 * 1000; ++i)
            out.write("Extra" + QByteArray::number(i) + "=value\n");
        return file;
    }();
    return path;
}

void BM_RefuseOversized(benchmark::State& state) {
    for (auto _ : state) {
        quinarelle::GameSession session;
        SettingsStore store(OversizedFile());
        store.SetErrorReporter([](const QString&) {});
        benchmark::DoNotOptimize(store.Load(session));
    }
}

void Load(benchmark::State& state, const QString& path) {
    for (auto _ : state) {
        quinarelle::GameSession session;
        SettingsStore store(path);
        store.SetErrorReporter([&](const QString& message) { state.SkipWithError(qPrintable(message)); });
        benchmark::DoNotOptimize(store.Load(session));
    }
}

void LoadWithQSettings(benchmark::State& state, const QString& path) {
    for (auto _ : state) {
        QSettings settings(path, QSettings::IniFormat);
        for (const QString& key : settings.allKeys())
            benchmark::DoNotOptimize(settings.value(key));
    }
}

void BM_LoadUsual(benchmark::State& state) { Load(state, UsualFile()); }
void BM_LoadUsualQSettings(benchmark::State& state) { LoadWithQSettings(state, UsualFile()); }
void BM_LoadLargest(benchmark::State& state) { Load(state, LargestFile()); }
void BM_LoadLargestQSettings(benchmark::State& state) { LoadWithQSettings(state, LargestFile()); }
void BM_LoadCap(benchmark::State& state) { Load(state, CapFile()); }
void BM_LoadCapQSettings(benchmark::State& state) { LoadWithQSettings(state, CapFile()); }

// A counted game: both counters in one commit.
void BM_SaveGame(benchmark::State& state) {
    SettingsStore store(UsualFile());
    int games = 0;
    for (auto _ : state) {
        ++games;
        benchmark::DoNotOptimize(store.Write({SettingsStore::Integer("GameAll", games),
                                              SettingsStore::Integer("GameWin", games / 2)}));
    }
}

// The same through QSettings, one sync per event.
void BM_SaveGameQSettings(benchmark::State& state) {
    const QString path = Folder().filePath("qsettings.conf");
    QFile::copy(UsualFile(), path);
    int games = 0;
    for (auto _ : state) {
        ++games;
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue("GameAll", games);
        settings.setValue("GameWin", games / 2);
        settings.sync();
    }
}

} // namespace

BENCHMARK(BM_LoadUsual)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadUsualQSettings)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadLargest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadLargestQSettings)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCapQSettings)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefuseOversized)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveGameQSettings)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
