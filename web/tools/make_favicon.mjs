// Writes a .ico holding PNG pictures (one per size, as browsers read them).
//   node make_favicon.mjs OUT.ico PICTURE.png...
import fs from 'node:fs';

const [out, ...pictures] = process.argv.slice(2);
const images = pictures.map(file => fs.readFileSync(file));
const header = Buffer.alloc(6 + 16 * images.length);
header.writeUInt16LE(1, 2);  // an icon
header.writeUInt16LE(images.length, 4);
let offset = header.length;
images.forEach((png, i) => {
  const width = png.readUInt32BE(16), height = png.readUInt32BE(20);
  const entry = 6 + 16 * i;
  header[entry] = width >= 256 ? 0 : width;
  header[entry + 1] = height >= 256 ? 0 : height;
  header.writeUInt16LE(1, entry + 4);   // planes
  header.writeUInt16LE(32, entry + 6);  // bits per pixel
  header.writeUInt32LE(png.length, entry + 8);
  header.writeUInt32LE(offset, entry + 12);
  offset += png.length;
});
fs.writeFileSync(out, Buffer.concat([header, ...images]));
