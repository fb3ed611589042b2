#pragma once

#include <QList>
#include <QSignalSpy>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

// Listens to the change notification of a screen's parts, by name: which of
// them told their view since the spies were made.
class PartSpies
{
public:
    explicit PartSpies(const QList<std::pair<QString, QObject *>> &parts)
    {
        for (const auto &part : parts) {
            m_names << part.first;
            m_spies.push_back(std::make_unique<QSignalSpy>(part.second, SIGNAL(shownChanged())));
        }
    }

    // The parts that told, sorted; one that told more than once is named
    // for each time.
    QStringList told() const
    {
        QStringList names;
        for (size_t i = 0; i < m_spies.size(); ++i)
            for (int n = 0; n < m_spies[i]->count(); ++n)
                names << m_names.at(int(i));
        names.sort();
        return names;
    }

private:
    QStringList m_names;
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};
