// The files of a drop, folders included (walked breadth first, with a bound on how many entries).
const kMaxEntries = 10000;

function readEntries(reader) {
  return new Promise((resolve, reject) => reader.readEntries(resolve, reject));
}

function fileOf(entry) {
  return new Promise((resolve, reject) => entry.file(resolve, reject));
}

export async function filesOfDrop(dataTransfer) {
  const entries = [...dataTransfer.items].map((item) => item.webkitGetAsEntry?.()).filter(Boolean);
  if (entries.length === 0) return [...dataTransfer.files];
  const files = [];
  for (let i = 0; i < entries.length && i < kMaxEntries; ++i) {
    const entry = entries[i];
    if (entry.isFile) {
      files.push(await fileOf(entry));
    } else if (entry.isDirectory) {
      const reader = entry.createReader();
      // A folder's entries come in batches until an empty one.
      for (let batch = await readEntries(reader); batch.length > 0 && entries.length < kMaxEntries;
        batch = await readEntries(reader))
        entries.push(...batch);
    }
  }
  return files;
}
