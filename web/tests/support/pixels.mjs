// Contrast of a text as drawn: from a screenshot of its box, the commonest colour is taken as
// the background and the colour farthest from it as the text's.
function Linear(channel) {
  const c = channel / 255;
  return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
}

function Luminance([r, g, b]) {
  return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
}

export function ContrastRatio(a, b) {
  const [la, lb] = [Luminance(a), Luminance(b)];
  return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

// Decodes the PNG in a blank page of the same browser, which has a canvas and no policy.
export async function DrawnContrast(browser, png) {
  const page = await browser.newPage();
  try {
    const rgba = await page.evaluate(async (base64) => {
      const image = new Image();
      image.src = `data:image/png;base64,${base64}`;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return Array.from(context.getImageData(0, 0, image.width, image.height).data);
    }, png.toString('base64'));
    const counts = new Map();
    for (let i = 0; i < rgba.length; i += 4) {
      const key = (rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2];
      counts.set(key, (counts.get(key) ?? 0) + 1);
    }
    const colour = (key) => [key >> 16, (key >> 8) & 255, key & 255];
    const [background] = [...counts.entries()].sort((a, b) => b[1] - a[1])[0];
    let best = 1;
    for (const key of counts.keys()) best = Math.max(best, ContrastRatio(colour(background), colour(key)));
    return best;
  } finally {
    await page.close();
  }
}
